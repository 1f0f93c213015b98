/*
 * Fills the cells of the sign-in window from the list in `SignMgr` and turns a tap on either
 * button into a signing. The cells keep pointers into that list and never change it. `Sign` has
 * `SignMgr` do the signing, the resulting `SignDayChange` runs `Refresh`, and the window closes
 * after a short delay.
 */
#include "screens/sign_in/SignWindow.h"

#include "engine/scene/Routine.h"
#include "framework/settings/SoundMgr.h"
#include "framework/tools/Util.h"
#include "monetisation/JqAdMgr.h"
#include "screens/sign_in/SignMgr.h"

namespace tide {
namespace {

constexpr Colour DueColour = Colour::Hex(0xFFC351), OtherColour = Colour::Hex(0x9440FF);
constexpr int FlyingIcons = 20;
constexpr float CloseDelay = 0.5f; // seconds

} // namespace

SignItemView::SignItemView(SceneObject& cell)
    : Panel(cell), imgBG(At<Image>("")), imgGet(At("Icon_sign")), imgMask(At("mask")), dueGlow(At("Due")),
      txtDay(At<Label>("top/Text")), txtReward(At<Label>("Text"))
{
}

void SignItemView::SetData(const SignInfo* day)
{
    signInfo = day;
    Root().SetActive(day != nullptr);
    if (!day)
        return;
    const bool due = day->signState == SignState::CanSign, isSigned = day->signState == SignState::Signed;
    imgBG.colour = due ? DueColour : OtherColour;
    dueGlow.SetActive(due);
    imgGet.SetActive(isSigned);
    imgMask.SetActive(isSigned);
    Util::SetText(&txtDay, "Day {0}", day->refSign.Day);
    Util::SetText(&txtReward, "{0}", day->refSign.RewardNum);
    txtReward.Object().SetActive(day->refSign.RewardType != RewardType::Chest);
}

// Needs a cell that `SetData` has given a day. Chests and items send nothing.
void SignItemView::FlyReward() const
{
    const RewardType type = signInfo->refSign.RewardType;
    if (type == RewardType::Coin || type == RewardType::Diamond) {
        const CurrencyType currency = type == RewardType::Coin ? CurrencyType::Cash : CurrencyType::Diamond;
        Send::SendMsg(SendType::ShowFlyCoin, currency, Root().Position(), FlyingIcons);
    }
}

void SignWindow::InitCtrl()
{
    for (SceneObject* cell : At("Root/bg/Content/Day01_6").Children())
        signProxyList.emplace_back(*cell);
    // Comes after the six others, because a cell's index here is the index of its row in the
    // sign-in list.
    signProxyList.emplace_back(At("Root/bg/Content/Day7"));

    OnClick("Root/bg/Btn_closed", &SignWindow::CloseWindow);
    OnClick("Root/bg/Btn_Sign", [this] { Sign(false); });
    OnClick("Root/bg/Btn_ADS", [this] {
        // Asked before the ad, so that none is shown when no day is due; `Sign` asks again, as the
        // answer may have changed by the time the ad ends.
        if (SignMgr::Instance().HasCanSign())
            JqAdMgr::Instance().ShowRewardAD(ADType::DoubleSign, [this] { Sign(true); });
    });
}

void SignWindow::Refresh()
{
    const std::span<const SignInfo> days = SignMgr::Instance().SignInfoList();
    for (std::size_t i = 0; i < signProxyList.size(); ++i)
        signProxyList[i].SetData(i < days.size() ? &days[i] : nullptr);
}

void SignWindow::Sign(bool isAD)
{
    SignMgr& signs = SignMgr::Instance();
    if (!signs.HasCanSign())
        return;
    SoundMgr::PlaySound(SoundType::cost);
    // Read before `TrySign` raises it. With 2 days signed, day 3 is signed and the icons fly from
    // the cell at index 2.
    const int signedDays = signs.SignDay();
    signs.TrySign(signedDays + 1, isAD);
    if (signedDays < std::ssize(signProxyList))
        signProxyList[static_cast<std::size_t>(signedDays)].FlyReward();
    StartRoutine(CloseSoon());
}

Routine SignWindow::CloseSoon()
{
    co_await Wait::Seconds(CloseDelay);
    CloseWindow();
}

} // namespace tide
