/*
 * Shows the uncollected reward that OfflineMgr holds and pays it out through Collect. The window
 * keeps no amount of its own, so a reward that grows while it is open needs only another Refresh.
 * The OK and close buttons collect it once, the advert's callback twice over.
 */
#include "screens/offline/OfflineWindow.h"

#include "engine/core/DateTime.h"
#include "engine/services/WholeStep.h"
#include "framework/settings/SoundMgr.h"
#include "framework/tables/TextRows.h"
#include "framework/tools/AcNumMgr.h"
#include "framework/tools/ToolMgr.h"
#include "framework/tools/Util.h"
#include "monetisation/JqAdMgr.h"
#include "screens/offline/OfflineMgr.h"

namespace tide {
namespace {

constexpr int IconsPerShare = 10;
constexpr std::string_view PaidInFullColour = "#00519A", CappedColour = "#9A0000";

std::string Translated(std::string_view key, const FormatArg& argument)
{
    return RefLanguage::GetValueParam(key, {&argument, 1});
}

} // namespace

void OfflineWindow::OpenWindow()
{
    // A further absence can add to the reward while the window is still open; the new total is
    // then drawn in place.
    if (Instance().HasOpen())
        Instance().Refresh();
    else
        WindowMgr::OpenWindow<OfflineWindow>();
}

void OfflineWindow::InitCtrl()
{
    Bind(txtCount, "Root/bg/bg01/Gold/Gold/Text");
    Bind(txtTime, "Root/bg/Time/Text");
    OnClick("Root/bg/bg01/Btn_OK", &OfflineWindow::CloseWindow);
    OnClick("Root/bg/Btn_closed", &OfflineWindow::CloseWindow);
    OnClick("Root/bg/bg01/Btn_ADS",
            [this] { JqAdMgr::Instance().ShowRewardAD(ADType::Offline, [this] { Collect(2); }); });

    Util::SetText(&At<Label>("Root/bg/Time/MaxTime/Image/Text"), "Up to {0} hours", OfflineMgr::MaxOffTime);
    At("Root/bg/Manager/Activated").SetActive(OfflineMgr::HasOfflineManager);
    const std::string limit = "\n<color=#0034FF>(" + Translated("{0} hours", OfflineMgr::MaxOffTime) + ")</color>";
    At<Label>("Root/bg/Manager/txtCount (3)")
        .SetText(Translated("After going offline, let the factory continue to operate{0}", limit));
}

void OfflineWindow::Refresh()
{
    const OfflineReward& reward = OfflineMgr::Instance().Uncollected();
    txtCount->SetText(AcNumMgr::ACNum(reward.cash));
    txtTime->colour = ToolMgr::HexToColor(reward.capped ? CappedColour : PaidInFullColour);
    // The time shown is the full absence, not the part paid: after a single absence of 12 hours
    // the text gives all 12, in the capped colour, and names the 10 hours that earned.
    Util::SetText(txtTime, reward.capped ? "Offline: {0}, Only received {1} hours of income" : "Offline: {0}",
                  HoursMinutesSeconds(static_cast<double>(reward.realTime)), OfflineMgr::MaxOffTime);
}

void OfflineWindow::Collect(int mul)
{
    // TakeReward clears the saved amount, so the payment belongs in the same step; otherwise an
    // end in between could lose the cash.
    const WholeStep step;
    // The reward is empty after the first call, so a second one, such as a late advert callback,
    // pays nothing and only closes.
    if (const double cash = OfflineMgr::Instance().TakeReward(); cash > 0) {
        SoundMgr::PlaySound(SoundType::coinGet);
        // With `mul` 2, a reward of 500 sends 20 icons and 1000 cash.
        Send::SendMsg(SendType::ShowFlyCoin, CurrencyType::Cash, Root().Position(), IconsPerShare * mul, cash * mul);
    }
    // The base version, because this class's own CloseWindow calls Collect and would recurse
    // without end.
    BaseWindow::CloseWindow();
}

} // namespace tide
