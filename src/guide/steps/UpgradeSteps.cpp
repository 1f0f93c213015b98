#include "guide/steps/UpgradeSteps.h"

#include "guide/GuideWindow.h"
#include "screens/upgrades/AutoAreaUpgradeWindow.h"
#include "simulation/factory/FactoryInfo.h"
#include "views/scene/FactoryViewMgr.h"

namespace tide {
namespace {

Vec3 ArrowOver(ArrowProxy::Group area)
{
    return FactoryViewMgr::Instance().factoryUI->arrowProxy.Arrow_CanlvUp[area]->Position();
}

} // namespace

void GuideUpgradeStep::InviteTap()
{
    LetTapsThrough();
    Zoom(70);
    Window().clickGuide->SetActive(true);
}

void GuideUpgradeStep::Update()
{
    constexpr Vec2 HandOnButton{-60, -36};
    AutoAreaUpgradeWindow& upgrades = AutoAreaUpgradeWindow::Instance();
    if (!windowWasOpen) {
        if (!upgrades.HasOpen())
            return;
        windowWasOpen = true;
        if (SceneObject* row = upgrades.upgreadePanal->Cell(1)) {
            row->SetAsLastSibling(); // or the next row would cover the hand
            Window().KeepUIGuide(row->At("Btn_upgrade"), HandOnButton);
        }
    }
    if (Factory().Lv(level) > 0)
        upgrades.CloseWindow();
    if (!upgrades.Object().IsActive())
        Finish();
}

void GuideLVUp::Start()
{
    FocusOn(ArrowOver(ArrowProxy::Collect));
    InviteTap();
}

void GuideLVUp_2::Start()
{
    FocusOn(Scene().factory.Position());
    Say(GuideHint::Factory, ShowFloor);
}

void GuideLVUp_2::ShowFloor()
{
    FocusOn(FirstFloor().RangeObj->Position());
    Say(GuideHint::Floor, [] { Say(GuideHint::Workers, PointAtFactory); });
}

void GuideLVUp_2::PointAtFactory()
{
    constexpr float AboveFloor = 2; // of the 10 units that the screen is tall
    InviteTap();
    SceneObject& hand = *Window().clickGuide;
    hand.SetPosition(hand.Position() + Axis::Up * AboveFloor);
}

void GuideLVUp_3::Start()
{
    // The steps before let taps through, and a window opened then would hold the camera away from the office.
    WindowMgr::CloseWindow<AutoAreaUpgradeWindow>();
    FocusOn(ArrowOver(ArrowProxy::Income));
    Zoom(60);
    Say(GuideHint::Price, InviteTap);
}

} // namespace tide
