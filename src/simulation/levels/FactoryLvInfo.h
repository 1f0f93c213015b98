// The sixteen levels of one factory, the groups in which they are sold, and what happens when one rises.
#pragma once

#include "simulation/levels/LVInfo.h"

#include <array>
#include <vector>

namespace tide {

class FactoryInfo;

class FactoryLvInfo {
public:
    using Group = std::vector<LVInfo*>;

    explicit FactoryLvInfo(FactoryInfo& factory);
    FactoryLvInfo(const FactoryLvInfo&) = delete;

    LVInfo& operator[](LVProfitType type) const { return *dic[static_cast<std::size_t>(type)]; }

    bool isGroup_MachineCanUp() const { return AnyCanUpgrade(Group_Machine); }
    bool isGroup_CollectCanUp() const { return AnyCanUpgrade(Group_Collect); }
    bool isGroup_IncomeCanUp() const { return AnyCanUpgrade(Group_Income); }
    bool isGroup_AutoCanUp() const { return AnyCanUpgrade(Group_Auto); }

    // The levels of each area, in the order of its upgrade window.
    Group Group_Machine;
    Group Group_Collect;
    Group Group_Income;
    Group Group_Auto;

private:
    static constexpr std::size_t TypeCount = static_cast<std::size_t>(LVProfitType::WorkerDealSpeed) + 1;

    static bool AnyCanUpgrade(const Group& group);
    Group GroupOf(std::initializer_list<LVProfitType> types) const;
    void OnLvUp(LVProfitType type);

    FactoryInfo& factoryInfo;
    SpecialLvInfo liftSpeed;
    std::array<LVInfo*, TypeCount> dic{};
};

} // namespace tide
