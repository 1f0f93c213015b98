/*
 * Gathers the levels of one factory in a table indexed by type, and turns each upgrade into its
 * effects: new lifts or vehicles, messages and mission reports. The level objects are borrowed
 * from `LVMgr`, except the lift speed, which is a member here because its maximum depends on the
 * lift capacity. The constructor hooks `OnLvUp` onto each entry, and `LVInfo::Upgrade` calls it
 * once the new level is stored. The groups point into the same table, so they can be built only
 * after it is filled.
 */
#include "simulation/levels/FactoryLvInfo.h"

#include "framework/bus/ReportMission.h"
#include "framework/bus/Send.h"
#include "simulation/factory/FactoryInfo.h"
#include "simulation/levels/LVMgr.h"

#include <algorithm>

namespace tide {

using enum LVProfitType;

FactoryLvInfo::FactoryLvInfo(FactoryInfo& factory)
    : factoryInfo(factory), liftSpeed(LVMgr::Instance().GetLVInfo(LiftSpeed, factory.FactoryID).refLv,
                                      LVMgr::Instance().GetLVInfo(LiftCap, factory.FactoryID))
{
    for (std::size_t index = 0; index < TypeCount; ++index) {
        const auto type = static_cast<LVProfitType>(index);
        dic[index] = type == LiftSpeed ? &liftSpeed : &LVMgr::Instance().GetLVInfo(type, factory.FactoryID);
        // The hook keeps `this`, so this object must stay where it is for as long as the levels
        // can be upgraded. Each level has one hook; setting it again replaces the former.
        dic[index]->OnLvUp = [this, type] { OnLvUp(type); };
    }

    // `LiftUnlock` and `UnlockOrderSystem` are in no group, so the group checks do not report
    // them.
    Group_Machine = GroupOf({WorkerDealSpeed, PackCarCap, FloorVolume, UnlockFloor, PackCarNum});
    Group_Collect = GroupOf({GarbageCollectorSpeed, GarbageCollectorCap, GarbageCollectorNum, TranslatorNum});
    Group_Income = GroupOf({AddIncome, PackCarSpeed, TranslatorSpeed});
    Group_Auto = GroupOf({LiftCap, LiftSpeed});
}

bool FactoryLvInfo::AnyCanUpgrade(const Group& group)
{
    return std::ranges::any_of(group, &LVInfo::CanUpgrade);
}

FactoryLvInfo::Group FactoryLvInfo::GroupOf(std::initializer_list<LVProfitType> types) const
{
    Group group;
    for (const LVProfitType type : types)
        group.push_back(&(*this)[type]);
    return group;
}

void FactoryLvInfo::OnLvUp(LVProfitType type)
{
    const int level = (*this)[type].Lv();
    const int id = factoryInfo.FactoryID;
    const auto report = [&](MissionType mission) { ReportMission(mission, level, id); };

    switch (type) {
    case UnlockFloor:
        // The last number counts floors across factories: if a factory had ten, level 4 in factory
        // 2 would give 14.
        Send::SendMsg(SendType::FloorUnlock, level, id, level + FactoryInfo::MAX_FLOOR_COUNT * (id - 1));
        break;
    case FloorVolume:
        report(MissionType::MachineCapacity);
        break;
    case LiftUnlock:
        factoryInfo.liftMachineInfoCTR.AddNewLiftInfo();
        break;
    case LiftCap:
        // Levels rise by one, so equality adds the second lift just once, on the step from 30 to
        // 31. At loading, `LiftNum` covers the higher levels.
        if (level == LiftMachineInfoCTR::SecondLv) {
            factoryInfo.liftMachineInfoCTR.AddNewLiftInfo();
            Send::SendMsg(SendType::OnLiftCapUp, id);
        }
        break;
    case LiftSpeed:
        Send::SendMsg(SendType::OnLiftSpeedUp);
        break;
    case AddIncome:
        report(MissionType::ProductPrice);
        break;
    case UnlockOrderSystem:
        Send::SendMsg(SendType::OrderSystemUnlock);
        break;
    case PackCarCap:
        report(MissionType::ForkliftCapacity);
        break;
    case PackCarNum:
        // When no forklift is added the message is left out, but the mission still hears of the
        // level.
        if (ProductCarInfo* forklift = factoryInfo.productCarCTR.AddProductCar())
            Send::SendMsg(SendType::AddProductCarInfo, id, *forklift);
        report(MissionType::ForkliftCount);
        break;
    case PackCarSpeed:
        report(MissionType::ForkliftSpeed);
        break;
    case TranslatorSpeed:
        report(MissionType::TruckSpeed);
        break;
    case TranslatorNum:
        Send::SendMsg(SendType::AddCarInfo, id, factoryInfo.carInfos.AddCarInfo());
        report(MissionType::TruckCount);
        break;
    case GarbageCollectorNum:
        Send::SendMsg(SendType::CollectUnlock, id);
        report(MissionType::ExcavatorCount);
        break;
    case GarbageCollectorSpeed:
        report(MissionType::ExcavatorSpeed);
        break;
    case GarbageCollectorCap:
        report(MissionType::ExcavatorCapacity);
        break;
    case WorkerDealSpeed:
        Send::SendMsg(SendType::OnDealSpeedLvUP);
        break;
    }
}

} // namespace tide
