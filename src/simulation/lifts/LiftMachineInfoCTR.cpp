/*
 * Keeps a factory's lifts in step with its levels: the constructor silently builds as many as the
 * levels allow, and each later purchase adds one and announces it.
 */
#include "simulation/lifts/LiftMachineInfoCTR.h"

#include "framework/bus/Send.h"
#include "simulation/factory/FactoryInfo.h"

namespace tide {

LiftMachineInfoCTR::LiftMachineInfoCTR(FactoryInfo& factory) : factoryInfo(factory)
{
    while (std::ssize(LiftMachineInfos) < LiftNum())
        AddLiftMachineInfo();
}

void LiftMachineInfoCTR::Update(float mul)
{
    for (LiftMachineInfo& lift : LiftMachineInfos)
        lift.Update(mul);
}

int LiftMachineInfoCTR::LiftNum() const
{
    if (factoryInfo.Lv(LVProfitType::LiftCap) >= SecondLv)
        return 2;
    return factoryInfo.Lv(LVProfitType::LiftUnlock) > 0 ? 1 : 0;
}

void LiftMachineInfoCTR::AddNewLiftInfo()
{
    Send::SendMsg(SendType::AutoLiftUnlock, factoryInfo.FactoryID, AddLiftMachineInfo());
}

LiftMachineInfo& LiftMachineInfoCTR::AddLiftMachineInfo()
{
    // The size before the insertion becomes the index, so the lifts get 0 and 1.
    return LiftMachineInfos.emplace_back(static_cast<int>(LiftMachineInfos.size()), factoryInfo);
}

} // namespace tide
