/*
 * Shows the banked double income and adds to it after an ad. A tap goes through Accept to JqAdMgr,
 * whose callback reaches SuccessAD and starts the income. SuccessAD neither moves the step markers
 * nor flies diamonds; those are left to the public RefreshDiamond and ShowDiamond.
 */
#include "screens/offers/DoubleRewardWindow.h"

#include "framework/time/TimeUpdateGapMgr.h"
#include "framework/tools/ToolMgr.h"
#include "framework/tools/Util.h"
#include "framework/widgets/ZoomMgr.h"
#include "monetisation/JqAdMgr.h"
#include "monetisation/NotAdsMgr.h"
#include "screens/fly/ShowFlyEffectMgr.h"
#include "simulation/currency/ProductIncomeMgr.h"

namespace tide {
namespace {

// The number of icons in flight is fixed and separate from the amount of diamonds.
constexpr int DiamondIcons = 10;

void Punch(SceneObject& object, float peakScale)
{
    constexpr float Seconds = 0.2f;
    ZoomMgr::Zoom(object, Seconds, 1, peakScale, 1);
}

} // namespace

void DoubleRewardWindow::InitCtrl()
{
    Bind(image, "Root/bg/box01/sliderbg/slider");
    Bind(txtTime, "Root/bg/box01/sliderbg/txtTime");
    Bind(btnCollect, "Root/bg/Btn_ADS");
    Bind(btnNoChance, "Root/bg/Btn_CD");
    Bind(txtRemainTime, "Root/bg/FreeTimes");
    // Each step's first child is its marker. They are kept in scene order, so a marker's index can
    // be compared with the count of ads seen.
    for (const SceneObject* step : At("Root/bg/box02/box").Children())
        SeeAdTime.push_back(&step->Child(0));

    OnClick("Root/bg/Btn_closed", &DoubleRewardWindow::CloseWindow);
    OnClick("Root/bg/Btn_ADS", &DoubleRewardWindow::Accept);
    OnClick("Root/bg/Btn_CD", &DoubleRewardWindow::Accept); // the gate then says why not
}

void DoubleRewardWindow::OnPreOpen()
{
    RefreshSlider();
    RefreshDiamond();
    TextRefresh();
    RefreshADButton();
}

void DoubleRewardWindow::InitMsg()
{
    Listen(SendType::ADTimeChange, &DoubleRewardWindow::RefreshADButton);
}

void DoubleRewardWindow::OnUpdate()
{
    // The bar moves on every update, the text only on those that the gap manager picks.
    RefreshSlider();
    if (TimeUpdateGapMgr::Instance().UpdateAtThisFrame())
        TextRefresh();
}

void DoubleRewardWindow::RefreshDiamond()
{
    int step = 0;
    // With SeeADtime at 3, the markers at 0, 1 and 2 are shown and the rest hidden.
    for (SceneObject* marker : SeeAdTime)
        marker->SetActive(step++ < ProductIncomeMgr::Instance().SeeADtime);
}

void DoubleRewardWindow::ShowDiamond(int diamonds)
{
    Punch(At("Root/bg/box02/Bonus"), 1.35f);
    ShowFlyEffectMgr::Instance().FlyReward(CurrencyType::Diamond, btnCollect->Position(), DiamondIcons, diamonds);
}

void DoubleRewardWindow::Accept()
{
    JqAdMgr::Instance().ShowRewardAD(ADType::DoubleIncome, [this] { SuccessAD(); });
}

void DoubleRewardWindow::SuccessAD()
{
    ProductIncomeMgr::Instance().StartDoubleIncome();
    // Both are redrawn at once, so the longer time is already in the label when it punches,
    // without waiting for the next gap update.
    RefreshSlider();
    TextRefresh();
    Punch(txtTime->Object(), 1.3f);
}

void DoubleRewardWindow::RefreshSlider()
{
    image->SetFill(ProductIncomeMgr::Instance().getRemainProces());
}

void DoubleRewardWindow::TextRefresh()
{
    txtTime->SetText(ToolMgr::GetTimeDesc(ProductIncomeMgr::Instance().Timer(), true));
}

void DoubleRewardWindow::RefreshADButton()
{
    const NotAdsMgr& removal = NotAdsMgr::Instance();
    txtRemainTime->SetText(removal.GetRemainTimeDesc(ADType::DoubleIncome));
    // Exactly one of the two buttons is visible. The count also changes while the window is open,
    // which is why ADTimeChange leads here too.
    const bool usesLeft = removal.GetRemainRemoveADTime(ADType::DoubleIncome) > 0;
    btnCollect->SetActive(usesLeft);
    btnNoChance->SetActive(!usesLeft);
}

} // namespace tide
