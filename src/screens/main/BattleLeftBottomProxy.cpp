/*
 * Drives the order and mission buttons and opens the shop. Refresh brings the order block and the
 * mission button's visibility up to date, while Update only keeps the order's time running. State
 * is read from the factory and mission managers on each call and not kept here.
 */
#include "screens/main/BattleLeftBottomProxy.h"

#include "framework/time/TimeUpdateGapMgr.h"
#include "framework/tools/Util.h"
#include "screens/missions/MissionMgr.h"
#include "screens/missions/MissionWindow.h"
#include "screens/orders/OrderText.h"
#include "screens/orders/OrderWindow.h"
#include "screens/shop/ShopWindow.h"
#include "simulation/factory/FactoryMgr.h"

namespace tide {
namespace {

// Looked up on each use, so that after a change of factory the button shows and opens the order of
// the new one.
OrderInfo& CurrentOrder()
{
    return FactoryMgr::Instance().RequireCurrentFactory().orderInfo;
}

} // namespace

ButtonOrderProxy::ButtonOrderProxy(SceneObject& window)
    : Panel(window.At("Root/Bottom/LeftBottom/Order")), DescObj(At("Image")), imgFinish(At("tip")),
      txtOrderTime(At<Label>("Image/Text_time")), txtProcess(At<Label>("Image/slider/Text")),
      imgProcessSlider(At<Image>("Image/slider/imgFill"))
{
    OnClick("", [] { OrderWindow::Open(CurrentOrder()); });
}

void ButtonOrderProxy::Refresh()
{
    const OrderInfo& order = CurrentOrder();
    imgFinish.SetActive(order.State() == OrderState::Done);
    // A finished order keeps its block, now together with the tip; only the None and Idle states
    // hide it.
    DescObj.SetActive(order.State() != OrderState::None && order.State() != OrderState::Idle);
    OrderText::ShowDelivered(txtProcess, order);
    imgProcessSlider.SetFill(order.GetProgress());
    RefreshTime(); // or a block that has just appeared would show the offer's countdown for up to a second
}

void ButtonOrderProxy::Update()
{
    // The time is redrawn only on the frames that the shared timer picks, not on every one.
    if (TimeUpdateGapMgr::Instance().UpdateAtThisFrame())
        RefreshTime();
}

void ButtonOrderProxy::RefreshTime()
{
    OrderText::ShowTimeLeft(txtOrderTime, CurrentOrder(), Colour::Hex(0xFFFFFF));
}

BtnMissionProxy::BtnMissionProxy(SceneObject& window)
    : Panel(window.At("Root/Bottom/LeftBottom/Btns/BtnAchievement")), missionGuideTr(At("Click")),
      imgMissionTip(At("Achievement/tip"))
{
    missionGuideTr.SetActive(false);
    OnClick("Achievement", [] { WindowMgr::OpenWindow<MissionWindow>(); });
    RefreshVisible();
}

void BtnMissionProxy::RefreshVisible()
{
    // Hidden only when both hold: the current factory is 1 and the mission guide is on. In factory
    // 2 the button shows even if the guide is on.
    Root().SetActive(FactoryMgr::Instance().CurFactoryID() != 1 || !MissionMgr::Instance().MissionGuide());
}

void BtnMissionProxy::RefreshTip()
{
    imgMissionTip.SetActive(MissionMgr::Instance().CompleteCount() > 0);
}

// The two inner panels get the window and not this panel's root, because their paths also start at
// the window.
BattleLeftBottomProxy::BattleLeftBottomProxy(SceneObject& window)
    : Panel(window.At("Root/Bottom/LeftBottom")), buttonOrderProxy(window), btnMissionProxy(window)
{
    OnClick("Btns/BtnShop/Shop", [] { WindowMgr::OpenWindow<ShopWindow>(); });
}

// Leaves the mission tip as it is; that changes only through RefreshTip.
void BattleLeftBottomProxy::Refresh()
{
    buttonOrderProxy.Refresh();
    btnMissionProxy.RefreshVisible();
}

} // namespace tide
