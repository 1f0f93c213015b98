/*
 * Offers cash for watching an ad. Collecting and closing both end in SendAway, which restarts the
 * offer, so dismissing the window uses it up as well.
 */
#include "screens/offers/FreeCashWindow.h"

#include "framework/tools/Util.h"
#include "monetisation/FreeCashMgr.h"
#include "monetisation/JqAdMgr.h"
#include "screens/fly/ShowFlyEffectMgr.h"

namespace tide {
namespace {

constexpr int CashIcons = 15;

} // namespace

void FreeCashWindow::InitCtrl()
{
    Bind(btnGet, "Root/bg/Btn_ADS");
    Bind(txtMoney, "Root/bg/txtCount");
    OnClick("Root/bg/Btn_ADS", [this] { JqAdMgr::Instance().ShowRewardAD(ADType::FlyCoin, [this] { Collect(); }); });
    OnClick("Root/bg/Btn_closed", &FreeCashWindow::SendAway);
}

void FreeCashWindow::OnPreOpen()
{
    // The amount is kept from here on, so the sum flown after the ad is the one shown.
    cash = FreeCashMgr::Instance().GetFreeCash();
    Util::SetText(txtMoney, cash);
}

void FreeCashWindow::Collect()
{
    ShowFlyEffectMgr::Instance().FlyReward(CurrencyType::Cash, btnGet->Position(), CashIcons, cash);
    SendAway();
}

void FreeCashWindow::SendAway()
{
    FreeCashMgr::Instance().ReStart();
    CloseWindow();
}

} // namespace tide
