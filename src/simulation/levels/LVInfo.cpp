/*
 * Prices the next level of a factory quantity and carries out its purchase: coins are taken, the
 * level is stored, the change is announced, and the owner's `OnLvUp` runs last, so it already sees
 * the new level.
 */
#include "simulation/levels/LVInfo.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/services/WholeStep.h"
#include "framework/bus/Send.h"
#include "simulation/Hooks.h"
#include "simulation/currency/CurrencyMgr.h"

#include <cmath>

namespace tide {

LVInfo::LVInfo(const RefLv& row) : refLv(row), level(Format(UPGRADE_LV_KEY, row.Index), row.InitLV)
{
    level.KeepWithin(row.InitLV, row.Max);
}

bool LVInfo::CanUpgrade() const
{
    return !IsMax() && GetCost() <= CurrencyMgr::Instance().GetCoin(refLv.FactoryID);
}

double LVInfo::GetCost() const
{
    if (refLv.isFreeFist && Lv() == 0)
        return 0;

    constexpr float Steepness = 0.43f;
    // The price grows exponentially: with a `GrindRate` of 0.1, level 5 gives an exponent of 0.43
    // and about 2.7 times `BaseCost`, while level 0 costs `BaseCost` itself.
    const float exponent = static_cast<float>(Lv()) * Steepness * refLv.GrindRate * 2;
    const double cost = std::pow(10.0, static_cast<double>(exponent)) * refLv.BaseCost;
    if (refLv.managerCardType == ManagerCardType::None)
        return cost;

    const float discount =
        SimulationHooks::Instance().skillEffect(refLv.FactoryID, refLv.managerCardType, refLv.managerCardSkill_cost);
    return cost * (1 - discount);
}

void LVInfo::Upgrade(bool isFree)
{
    const WholeStep step;
    // Paid before the level rises, as `GetCost` would otherwise charge for the level after it.
    if (!isFree)
        CurrencyMgr::Instance().MinusCoin(GetCost(), refLv.FactoryID);

    SetLv(Lv() + 1);
    if (Lv() > refLv.Max)
        Log::Warning("Level {} has risen to {}, past its maximum of {}", refLv.Index, Lv(), refLv.Max);

    Send::SendMsg(SendType::LVUp);
    Send::SendMsg(SendType::GoldChange);
    if (OnLvUp)
        OnLvUp();
}

} // namespace tide
