/*
 * Polls the ad and boost managers on each Update and mirrors their state in the strip's tiles. The
 * offers themselves belong to CallADMgr; a tile holds a reference to its own and remembers only
 * the numbers it last wrote. Icons are not polled, so RefreshAtWorldChange has to be called when
 * another factory comes on screen.
 */
#include "screens/offers/BattleADBtnProxy.h"

#include "framework/tools/Util.h"
#include "monetisation/FreeCashMgr.h"
#include "screens/offers/ADUpWindow.h"
#include "screens/offers/FreeCashWindow.h"

#include <cmath>

namespace tide {
namespace {

constexpr std::string_view StripPath = "Root/Top/TopLayout/AD_Up";

} // namespace

BattleBtnProxy::BattleBtnProxy(SceneObject& strip, const std::string& name, AcceleratedType type)
    : Panel(strip.At(name)), accelectinfo(CallADMgr::Instance().GetInfo(type)), timeObje(strip.At(name + "Time")),
      txtTime(timeObje.At<Label>("Time/Text")), txtMul(At<Label>("txtMul")), imgSlider(At<Image>("Slider/imgFill"))
{
    OnClick("", &BattleBtnProxy::OpenOffer);
    RefreshIcon();
    Update();
}

// The countdown tile and the offer tile are independent: the first follows the running boost, the
// second the open offer. The countdown comes first because a closed offer ends the method early.
void BattleBtnProxy::Update()
{
    const float secondsLeft = AcceleratedMgr::Instance().SecondsLeft(accelectinfo.Type());
    timeObje.SetActive(secondsLeft > 0);
    // Text is rewritten only when it is at least a second off. From 300 seconds it shows 5:00,
    // keeps that at 299.5, and turns to 4:59 at 299.
    if (secondsLeft > 0 && std::abs(static_cast<float>(logTime) - secondsLeft) >= 1) {
        logTime = static_cast<int>(std::lround(secondsLeft));
        Util::SetText(&txtTime, "{0}:{1:00}", logTime / 60, logTime % 60);
    }

    Root().SetActive(accelectinfo.IsOpen());
    if (!accelectinfo.IsOpen())
        return;
    imgSlider.SetFill(accelectinfo.Timer() / ADAccelectinfo::MaxTime);
    // logMul starts at 0, so an offer's factor is written the first time it differs from that.
    if (logMul != accelectinfo.Mul()) {
        logMul = accelectinfo.Mul();
        Util::SetText(&txtMul, "x{0}", logMul);
    }
}

void BattleBtnProxy::RefreshIcon()
{
    // The offer and the countdown each have an icon of their own, and both must match the factory.
    for (const SceneObject* tile : {&Root(), &timeObje})
        ADUpWindow::SetIcon(tile->At<Image>("Icon"), accelectinfo.Type());
}

void BattleBtnProxy::OpenOffer()
{
    accelectinfo.Click();
    ADUpWindow::Open(accelectinfo.Type(), accelectinfo.Mul());
}

BattleADBtnProxy::BattleADBtnProxy(SceneObject& window)
    : Panel(window.At(StripPath)),
      btnAircraft(At("Aircraft")), speedUps{{{At("Content"), "TruckUp", AcceleratedType::GarbageCar},
                                             {At("Content"), "ForkliftUp", AcceleratedType::ProductCar},
                                             {At("Content"), "ExcavatorUp", AcceleratedType::Collect}}}
{
    // Hidden until an Update finds the cash ready.
    btnAircraft.SetActive(false);
    OnClick("Aircraft", FreeCashWindow::Open);
}

void BattleADBtnProxy::Update()
{
    for (BattleBtnProxy& speedUp : speedUps)
        speedUp.Update();
    btnAircraft.SetActive(FreeCashMgr::Instance().CachReady());
}

void BattleADBtnProxy::RefreshAtWorldChange()
{
    for (BattleBtnProxy& speedUp : speedUps)
        speedUp.RefreshIcon();
}

BattleInterADProxy::BattleInterADProxy(SceneObject& window)
    : Panel(window.At(StripPath).At("InterAD")), imgFill(At<Image>("imgFill"))
{
    Root().SetActive(false);
}

void BattleInterADProxy::Update()
{
    // One value decides both: at zero or below the ring is hidden, above that it is the fill.
    const float progress = CallADMgr::Instance().TimeDownProcess();
    Root().SetActive(progress > 0);
    imgFill.SetFill(progress);
}

} // namespace tide
