/*
 * Brings up the game's managers for the reward tests and gives the tests short ways to read and
 * change what those managers hold. The constructor and Restart both go through StartManagers, so a
 * restarted test has the same setup as a new one. The helpers keep no state of their own: each
 * goes to the singletons at the time of the call.
 */
#include "support/RewardsTest.h"

#include "app/Game.h"
#include "app/Wiring.h"
#include "cards/CEOMgr.h"
#include "cards/ManagerCardMgr.h"
#include "cards/ManagerCardReader.h"
#include "engine/core/Time.h"
#include "framework/time/TimeMgr.h"
#include "monetisation/NotAdsMgr.h"
#include "screens/boosts/BoostMgr.h"
#include "screens/chests/ChestMgr.h"
#include "screens/fly/OwedRewards.h"
#include "screens/idle/AchievementMgr.h"
#include "screens/missions/MissionMgr.h"
#include "screens/offline/OfflineMgr.h"
#include "screens/shop/ShopMgr.h"
#include "screens/sign_in/SignMgr.h"
#include "simulation/currency/CurrencyMgr.h"
#include "simulation/factory/FactoryMgr.h"
#include "simulation/levels/LVMgr.h"
#include "simulation/routes/AstarMgr.h"
#include "simulation/routes/LineMgr.h"
#include "simulation/routes/PosMgr.h"

namespace tide {

// Runs again on the same singletons at each Restart. Tags and hooks are set up before the first
// Init, and the managers follow in a fixed order; a new manager belongs after those whose state
// its Init reads.
void RewardsTest::StartManagers()
{
    RegisterGameTags();
    ConnectHooks();
    AstarMgr::Instance().Init();
    LVMgr::Instance().InitDic();
    LineMgr::Instance().Init();
    PosMgr::Instance().Init();
    NotAdsMgr::Instance().init();
    ChestMgr::Instance().Init();
    CurrencyMgr::Instance().Init();
    CEOMgr::Instance().Init();
    AchievementMgr::Instance().Init();
    BoostMgr::Instance().Init();
    ManagerCardMgr::Instance().Init();
    ShopMgr::Instance().Init();
    SignMgr::Instance().Init();
    OfflineMgr::Instance().Init();
    FactoryMgr::Instance().Init();
    TimeMgr::Instance().Init();
    MissionMgr::Instance().Init();
    OwedRewards::Instance().Init();
    ManagerCardReader::Instance().Init();
}

void RewardsTest::Restart(double secondsClosed)
{
    // The base restart comes first, so that the managers initialise from the state it leaves
    // behind.
    FrameworkTest::Restart(secondsClosed);
    StartManagers();
}

void RewardsTest::Tick(float seconds, const std::function<void()>& update)
{
    constexpr float FrameTime = 0.25f; // exact in binary, so timers end on the frame that one expects
    // Time passes in whole frames, rounded up: 1 second gives 4 updates, 1.1 seconds give 5, and
    // zero gives none. The clock moves before each update, so the first one already sees 0.25 s
    // gone.
    for (float passed = 0; passed < seconds; passed += FrameTime) {
        Time::Advance(FrameTime);
        update();
    }
}

FactoryInfo& RewardsTest::Factory()
{
    return FactoryMgr::Instance().RequireCurrentFactory();
}
double RewardsTest::Cash()
{
    return CurrencyMgr::Instance().GetCoin();
}
double RewardsTest::Income()
{
    return Factory().FloorsPerSecondIncome;
}
double RewardsTest::Diamonds()
{
    return CurrencyMgr::Instance().Diamond();
}
void RewardsTest::SetDiamonds(double diamonds)
{
    CurrencyMgr::Instance().SetDiamond(diamonds);
}

ManagerCardInfo& RewardsTest::Card(int index)
{
    ManagerCardInfo* card = ManagerCardMgr::Instance().GetCardInfo(index);
    if (!card)
        Fail("There is no card {}", index);
    return *card;
}

// A card that is already unlocked gets no further piece, so hiring it again or moving it leaves
// its pieces as they were.
void RewardsTest::Hire(int cardIndex, int position, int worldID)
{
    if (!Card(cardIndex).IsUnlock())
        Card(cardIndex).AddPiece(1);
    ManagerCardMgr::Instance().GetWorldGroup(worldID)->GetPos(position).AssignMgr(cardIndex);
}

} // namespace tide
