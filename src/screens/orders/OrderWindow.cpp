/*
 * Draws one order through a pointer that the window does not own, and turns clicks into calls on
 * that order. The pointer has to be set before anything is drawn, which Open and OnPreOpen see to.
 * Order messages redraw the texts and the choice of buttons, while OnUpdate redraws only the
 * countdown. The order must outlive its use here, as the pointer is kept after closing.
 */
#include "screens/orders/OrderWindow.h"

#include "engine/services/WholeStep.h"
#include "framework/time/TimeUpdateGapMgr.h"
#include "framework/tools/ToolMgr.h"
#include "framework/tools/Util.h"
#include "monetisation/JqAdMgr.h"
#include "screens/fly/ShowFlyEffectMgr.h"
#include "screens/orders/OrderText.h"
#include "simulation/factory/FactoryMgr.h"

namespace tide {
namespace {

constexpr float FullBarWidth = 500; // canvas units
constexpr int IconsPerRarity = 4;

} // namespace

void OrderWindow::Open(OrderInfo& order)
{
    OrderWindow& window = Instance();
    // Set before opening, or OnPreOpen would draw the order held before, or fall back on the
    // current factory's.
    window.curOrderInfo = &order;
    WindowMgr::OpenWindow<OrderWindow>();
    window.Refresh(); // it may have been open already
}

void OrderWindow::InitCtrl()
{
    Bind(btnAccept, "Root/bg/Btn_Accept");
    Bind(btnReward, "Root/bg/Btn_Reward");
    Bind(txtRewardAtBtn, "Root/bg/Btn_Reward/Text");
    Bind(TimePassObj, "Root/bg/Btn_TimePass");
    Bind(btnGiveUp, "Root/bg/Btn_TimePass/Btn_GiveUp");
    Bind(txtTime_Refresh, "Root/bg/order_bg/txtTime");
    Bind(txtRefresh_Desc, "Root/bg/order_bg/txtRefresh");
    Bind(txtRemainTime_desc, "Root/bg/order_bg/txtRemainTime");
    Bind(txtGetReward, "Root/bg/order_bg/txtGetReward");
    Bind(Slider, "Root/bg/order_bg/txtTesc/slider");
    Bind(txtReward, "Root/bg/order_bg/txtTesc/txtReward");
    Bind(txtTime_Order, "Root/bg/order_bg/txtTesc/txtTime");
    Bind(txTarticle, "Root/bg/order_bg/txtTesc/txTarticle");

    OnClick("Root/bg/Btn_Accept", &OrderWindow::Accept);
    OnClick("Root/bg/Btn_Reward", &OrderWindow::Collect);
    OnClick("Root/bg/Btn_TimePass/Btn_ADS", &OrderWindow::AddTime);
    OnClick("Root/bg/Btn_TimePass/Btn_GiveUp", &OrderWindow::GiveUp);
    OnClick("Root/bg/Btn_closed", &OrderWindow::CloseWindow);
}

void OrderWindow::OnPreOpen()
{
    // Refresh dereferences the pointer, so a first opening that did not go through Open needs an
    // order from here.
    if (!curOrderInfo) // opened by name
        curOrderInfo = &FactoryMgr::Instance().RequireCurrentFactory().orderInfo;
    Refresh();
}

void OrderWindow::InitMsg()
{
    using enum SendType;
    // Each of these can change the progress, the state or the order's contents, so all of them
    // lead to the full Refresh.
    for (const SendType type : {RefreshNewOrder, OrderProcessChange, OrderSucess, OrderOutTime})
        Listen(type, &OrderWindow::Refresh);
}

void OrderWindow::OnUpdate()
{
    // HasOpen also guards the pointer, which is null until the first opening.
    if (HasOpen() && TimeUpdateGapMgr::Instance().UpdateAtThisFrame())
        RefreshTime();
}

void OrderWindow::Refresh()
{
    RefreshTexts();
    RefreshState();
}

void OrderWindow::RefreshTexts()
{
    const OrderInfo& order = *curOrderInfo;
    // This is the whole time the order allows; the countdown is the separate label that
    // RefreshTime writes.
    txtTime_Order->SetText(ToolMgr::GetTimeDesc(static_cast<float>(order.TargetTime()), true));
    Util::SetText(txtReward, order.TargetReward());
    Util::SetText(txtRewardAtBtn, order.TargetReward());
    OrderText::ShowDelivered(*txTarticle, order);
    // Only the width follows the progress: 0.5 gives 250 units. The clamp keeps the bar inside its
    // frame when the progress leaves the range 0 to 1.
    Slider->SetSize({Clamp01(order.GetProgress()) * FullBarWidth, Slider->Size().y});
    RefreshTime();
}

void OrderWindow::RefreshTime()
{
    constexpr Colour Ink = Colour::Hex(0x23305E);
    OrderText::ShowTimeLeft(*txtTime_Refresh, *curOrderInfo, Ink);
}

// Every part is switched on or off on each call, so nothing is left over from the previous state.
// The give-up button is a child of TimePassObj: in Doing only the button for more time shows, in
// OutTime both do.
void OrderWindow::RefreshState()
{
    using enum OrderState;
    const OrderState state = curOrderInfo->State();
    btnAccept->SetActive(state == Idle);
    txtRefresh_Desc->SetActive(state == Idle);
    TimePassObj->SetActive(state == Doing || state == OutTime);
    txtRemainTime_desc->SetActive(state == Doing);
    btnGiveUp->SetActive(state == OutTime);
    btnReward->SetActive(state == Done);
    txtGetReward->SetActive(state == Done);
    txtTime_Refresh->Object().SetActive(state != Done);
}

void OrderWindow::Accept()
{
    curOrderInfo->AcceptOrder();
    CloseWindow();
    // Sent after the order has changed, so that listeners find it accepted.
    Send::SendMsg(SendType::AcceptOrder);
}

void OrderWindow::AddTime()
{
    // The click alone changes nothing; the order is extended only when the advert's callback runs.
    JqAdMgr::Instance().ShowRewardAD(ADType::OrderAdd5Min, [this] { curOrderInfo->AddMinute(); });
}

void OrderWindow::GiveUp()
{
    CloseWindow(); // first, so that it does not show the next offer while it goes
    curOrderInfo->GiveUp();
    curOrderInfo->RandomOrder();
    Send::SendMsg(SendType::OrderGiveUp);
}

void OrderWindow::Collect()
{
    const WholeStep step;
    // Read in a statement of its own, because the arguments of a call have no fixed order and the
    // rarity must be the one from before GetReward. A rarity value of 2 gives 8 icons.
    const int icons = IconsPerRarity * static_cast<int>(curOrderInfo->Rarity());
    ShowFlyEffectMgr::Instance().FlyReward(CurrencyType::Cash, btnReward->Position(), icons, curOrderInfo->GetReward());
    CloseWindow();
}

} // namespace tide
