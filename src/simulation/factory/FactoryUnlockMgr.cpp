/*
 * Keeps the saved list of opened factories and answers from it which are open, affordable or still
 * out of turn. Init must load the list before the queries mean anything. Unlocking charges the
 * previous factory's purse, records the id, then raises two levels.
 */
#include "simulation/factory/FactoryUnlockMgr.h"

#include "engine/services/WholeStep.h"
#include "framework/bus/Send.h"
#include "framework/save/LocalSave.h"
#include "simulation/Hooks.h"
#include "simulation/currency/CurrencyMgr.h"
#include "simulation/factory/FactoryMgr.h"

#include <algorithm>

namespace tide {

void FactoryUnlockMgr::Init()
{
    UnlockedFactory = LocalSave::GetList(UnlockFactorySaveKey);
    // A new save starts with factory 1 open, and Add stores that at once.
    if (UnlockedFactory.empty())
        Add(1);
}

bool FactoryUnlockMgr::isFactoryUnlock(int FactoryId) const
{
    return std::ranges::find(UnlockedFactory, FactoryId) != UnlockedFactory.end();
}

bool FactoryUnlockMgr::CanUnlock(int FactoryId) const
{
    return FactoryId == 1 || CurrencyMgr::Instance().GetCoin(FactoryId - 1) >= GetCost(FactoryId);
}

bool FactoryUnlockMgr::isWaitingUnlock(int FactoryId) const
{
    // With 1 and 2 open, factory 3 is not waiting (2 > 2 fails), but factory 4 is (3 exceeds
    // both).
    return std::ranges::all_of(UnlockedFactory, [&](int unlocked) { return FactoryId - 1 > unlocked; });
}

void FactoryUnlockMgr::UnlockFactory(int FactoryId)
{
    if (isFactoryUnlock(FactoryId))
        return;
    // Looked up before paying, so an unknown id costs nothing.
    FactoryInfo* factory = FactoryMgr::Instance().GetFacotryInfoFromID(FactoryId);
    if (!factory)
        return;

    const WholeStep step;
    CurrencyMgr::Instance().MinusCoin(GetCost(FactoryId), FactoryId - 1);
    Add(FactoryId);
    factory->Level(LVProfitType::GarbageCollectorNum).Upgrade(/*isFree=*/true);
    factory->Level(LVProfitType::TranslatorNum).Upgrade(/*isFree=*/true);

    // The views answer a new collector by turning to it, but this one is in another world.
    SimulationHooks::Instance().stopCameraFocus();
    Send::SendMsg(SendType::WorldUnlock, FactoryId);
}

void FactoryUnlockMgr::Add(int FactoryId)
{
    UnlockedFactory.push_back(FactoryId);
    LocalSave::SetList(UnlockFactorySaveKey, UnlockedFactory);
}

} // namespace tide
