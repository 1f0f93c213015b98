// The player's money: a purse of cash for each world, and one amount of diamonds. Both are whole numbers.
#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/core/Singleton.h"

#include <string>
#include <string_view>

namespace tide {

/// One purse.
class CurrencyInfo {
public:
    static constexpr std::string_view GOLD = "{0}_Gold";

    explicit CurrencyInfo(int worldID);

    double Gold() const { return m_gold; }
    /// Rounds, saves and sends `GoldChange`.
    void SetGold(double value);
    /// Also counts towards the missions to earn or to spend.
    void AddCoin(double value);

    const int worldID;

private:
    std::string saveKey;
    double m_gold = 0;
};

/// A purse is addressed by the id of the factory that earns or spends; without an id it is the current factory's.
/// Paying into or out of a purse that does not exist moves no cash.
class CurrencyMgr : public Singleton<CurrencyMgr> {
public:
    static constexpr const char* DIAMOND_KEY = "Diamond";

    void Init();

    /// Null when there is no such purse.
    CurrencyInfo* GetInfo(int id) { return infoDic.Find(id); }
    /// Throws when there is no such purse.
    double GetCoin(int id) const;
    double GetCoin() const;

    void AddCoin(double value, int id);
    void AddCoin(double value);
    /// `AddCoin` with the sound of coins.
    void AddCoin_reward(double value, int id);
    void AddCoin_reward(double value);
    /// Pays, with sound and a haptic pulse. The caller has checked that there is enough.
    void MinusCoin(double value, int id);
    void MinusCoin(double value);

    double Diamond() const { return m_diamond; }
    /// Rounds, saves and sends `DiamondChange`.
    void SetDiamond(double value);
    void AddDiamond(double value) { SetDiamond(m_diamond + value); }
    void MinusDiamond(double value);

    /// The factor on every sale: the bonus of the ad removal, which every player holds.
    double GetProfit() const { return 1.1; }

private:
    double m_diamond = 0;
    OrderedMap<int, CurrencyInfo> infoDic;
};

} // namespace tide
