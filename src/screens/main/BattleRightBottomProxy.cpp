/*
 * Runs the free chest and manager buttons and passes each frame on to the double income panel. The
 * chest button's own visibility steers the polling: while it is hidden, Update asks ChestMgr at
 * intervals, and once it shows, the asking stops until OpenFreeChest hides it again.
 */
#include "screens/main/BattleRightBottomProxy.h"

#include "cards/ManagerCardMgr.h"
#include "cards/windows/ManagerPositionWindow.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/bus/Send.h"
#include "screens/chests/ChestMgr.h"

namespace tide {

BattleRightBottomProxy::BattleRightBottomProxy(SceneObject& window)
    : Panel(window.At("Root/Bottom/RightBottom")), FreeChestClickImg(At("BtnChest/Click")),
      ManagerGuideClickImg(At("BtnManagers/Click")), btnFreeChest(At("BtnChest/bg")), btnManagers(At("BtnManagers/bg")),
      mgrNewTip(At("BtnManagers/bg/tip")), doubleIncome(window)
{
    // These start hidden; the chest button waits for CheckFreeChest to find a chest.
    for (SceneObject* hidden : {&FreeChestClickImg, &ManagerGuideClickImg, &btnFreeChest, &mgrNewTip})
        hidden->SetActive(false);
    OnClick("BtnChest/bg", &BattleRightBottomProxy::OpenFreeChest);
    OnClick("BtnManagers/bg", &BattleRightBottomProxy::OpenManagers);
}

void BattleRightBottomProxy::OnPreOpen()
{
    RefreshManagers();
    Log::Info(" preOpenCheckFreeChest");
    CheckFreeChest();
}

void BattleRightBottomProxy::Update()
{
    // Comes before the early return, or double income would stand still while a free chest is on
    // offer.
    doubleIncome.Update();
    if (btnFreeChest.IsActive())
        return;
    curCheckFreeChestTime += Time::Delta();
    if (curCheckFreeChestTime >= maxCheckFreeChestTime) {
        curCheckFreeChestTime = 0;
        CheckFreeChest();
    }
}

void BattleRightBottomProxy::RefreshManagers()
{
    // The button needs at least one manager card, so a player without any does not see it.
    btnManagers.SetActive(ManagerCardMgr::Instance().CurMgrCardCount() > 0);
}

// Each call that finds a chest also sends the message, so opening the screen again with the chest
// unclaimed sends it again. Polling does not repeat it, because it stops once the button shows.
void BattleRightBottomProxy::CheckFreeChest()
{
    const bool available = ChestMgr::Instance().CanGetFreeMgrChest();
    btnFreeChest.SetActive(available);
    if (available) {
        Log::Info("Send.SendMsg(SendType.GetFreeManagerChest)");
        Send::SendMsg(SendType::GetFreeManagerChest);
    }
}

void BattleRightBottomProxy::OpenFreeChest()
{
    ChestMgr::Instance().OpenFreeMgrChest();
    btnFreeChest.SetActive(false);
}

void BattleRightBottomProxy::OpenManagers()
{
    WindowMgr::OpenWindow<ManagerPositionWindow>();
    mgrNewTip.SetActive(false);
}

} // namespace tide
