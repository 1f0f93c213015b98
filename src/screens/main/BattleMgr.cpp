/*
 * Ends the offline pause, then opens the daily sign-in unless a guide is running, and then sets
 * the state to Game.
 */
#include "screens/main/BattleMgr.h"

#include "monetisation/Hooks.h"
#include "screens/offline/OfflineMgr.h"
#include "screens/sign_in/SignMgr.h"

namespace tide {

void BattleMgr::StartBattle()
{
    OfflineMgr::Instance().OnPause(false);
    if (!MonetisationHooks::Instance().inGuide())
        SignMgr::Instance().OpenWindow();
    state = BattleState::Game;
}

} // namespace tide
