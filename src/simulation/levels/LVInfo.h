// One upgradable quantity of a factory: its level, what the next one costs, and buying it.
#pragma once

#include "framework/tables/FactoryRows.h"
#include "simulation/common/Saved.h"

#include <functional>

namespace tide {

class LVInfo {
public:
    static constexpr std::string_view UPGRADE_LV_KEY = "{0}_UpgradeLv_LVInfo";

    explicit LVInfo(const RefLv& row);
    virtual ~LVInfo() = default;

    int Lv() const { return level.Get(); }
    /// Stores and saves the level, without cost, messages or reaction.
    void SetLv(int lv) { level.Set(lv); }
    /// The row's value at the present level: a capacity, a price and so on.
    int Value() const { return ValueAt(refLv, Lv()); }
    static int ValueAt(const RefLv& row, int lv) { return row.DescBassValue + lv * row.DescPlusValue; }

    virtual int GetMaxLv() const { return refLv.Max; }
    bool IsMax() const { return Lv() >= GetMaxLv(); }
    /// Below the maximum, and the factory's purse holds the cost.
    bool CanUpgrade() const;
    double GetCost() const;
    /// Checks neither the maximum nor the purse: ask `CanUpgrade` first.
    void Upgrade(bool isFree = false);

    const RefLv& refLv;
    std::function<void()> OnLvUp;

private:
    SavedInt level;
};

/// The lift speed, which stops at half its maximum until the lift capacity has passed half of its own.
class SpecialLvInfo final : public LVInfo {
public:
    SpecialLvInfo(const RefLv& row, const LVInfo& liftCap) : LVInfo(row), refLvOther(liftCap) {}

    int GetMaxLv() const override { return refLvOther.GetMaxLv() < 2 * refLvOther.Lv() ? refLv.Max : refLv.Max / 2; }

private:
    const LVInfo& refLvOther;
};

} // namespace tide
