/*
 * Sells the levels of one area and steers the camera while the window is open. `type` names the
 * area, and `AreaOnScreen` turns it into a title, a group of levels and a scene object. A tap on a
 * row reaches `Buy` through the callback given to the panel. Meanwhile `OnUpdate` follows the
 * area's object, or `focus`, at a screen position that `HoldClear` chooses once for each object it
 * turns to.
 */
#include "screens/upgrades/AutoAreaUpgradeWindow.h"

#include "engine/ui/Label.h"
#include "engine/ui/Ui.h"
#include "monetisation/JqAdMgr.h"
#include "simulation/factory/FactoryInfo.h"
#include "views/camera/CameraCTR.h"
#include "views/camera/SignFraming.h"
#include "views/common/RecycleProxy.h"
#include "views/scene/FactoryViewMgr.h"

namespace tide {
namespace {

// Where the camera holds what it follows, as shares of the screen from its bottom left.
constexpr Vec2 FocuseAtPos{0.5f, 0.65f};
constexpr Vec2 focusObjPos{0.5f, 0.6f};

struct Area {
    std::string_view title;
    const FactoryLvInfo::Group& levels;
    const SceneObject& object;
    Vec3 effectOffset; // brings the level-up effect out in front of the building
};

// The result refers into the current factory's view and levels, so it is looked up anew for each
// use and not stored.
Area AreaOnScreen(AutoAreaUpgradeType type)
{
    const FactoryView& view = FactoryViewMgr::Instance().RequireCurrent();
    const FactoryLvInfo& levels = view.factoryInfo.factoryLvInfo;
    switch (type) {
    case AutoAreaUpgradeType::Pier:
        return {"Port", levels.Group_Collect, view.pier, {0, 0, 0}};
    case AutoAreaUpgradeType::Bank:
        return {"Office", levels.Group_Income, view.office, {0, 10, -20}};
    case AutoAreaUpgradeType::Auto:
        return {"Lift Yard", levels.Group_Auto, view.Auto, {-20, 40, -50}};
    case AutoAreaUpgradeType::Factory:
        break;
    }
    return {"Factory", levels.Group_Machine, view.factory, {0, 10, -20}};
}

} // namespace

void AutoAreaUpgradeWindow::Open(AutoAreaUpgradeType type)
{
    AutoAreaUpgradeWindow& window = Instance();
    // Set before the window opens, because `OnPreOpen` fills the sheet by it. A window that is
    // already open keeps its `focus` and skips `OnPreOpen`.
    window.type = type;
    if (window.HasOpen())
        window.ShowLevels();
    else
        WindowMgr::OpenWindow<AutoAreaUpgradeWindow>();
}

void AutoAreaUpgradeWindow::InitCtrl()
{
    Bind(txtTitle, "Root/bg/Upgrade/Text");
    Bind(sheet, "Root/bg");
    // Measured before `ShowLevels` first resizes the sheet, as it is the upper limit from then on.
    fullHeight = sheet->Size().y;
    upgreadePanal.emplace(At("Root/bg/Box_Upgrade"), [this](LVInfo& level) { Buy(level); });
    OnClick("Root/bg/Upgrade", &AutoAreaUpgradeWindow::ShowLevels);
    OnClick("Root/bg/Btn_closed", &AutoAreaUpgradeWindow::CloseWindow);
}

void AutoAreaUpgradeWindow::OnPreOpen()
{
    // A `focus` set before this point is lost, so callers must set it after the window has opened.
    focus = {};
    heldFor = {};
    ShowLevels();
}

void AutoAreaUpgradeWindow::InitMsg()
{
    // Takes the panel's address, so `InitCtrl` must have built it by now.
    Listen(SendType::GoldChange, &*upgreadePanal, &UpgreadePanal::OnMoneyChange);
}

void AutoAreaUpgradeWindow::OnPreClose()
{
    // The camera is no longer held, and comes to rest where the signs keep the rule that they keep elsewhere; what a
    // purchase presents frames its own rest.
    FactoryViewMgr::Instance().FrameRest();
    JqAdMgr::Instance().ShowInterstitialAD();
}

void AutoAreaUpgradeWindow::OnUpdate()
{
    if (!HasOpen())
        return;
    const bool followsWorker = type == AutoAreaUpgradeType::Factory && focus;
    const SceneObject& followed = followsWorker ? *focus : AreaOnScreen(type).object;
    const Vec2 rate = followsWorker ? focusObjPos : FocuseAtPos;
    // While no clear position has been found, `heldFor` does not match, so the choice is tried
    // again on each update and the camera uses the plain `rate` until then.
    if (heldFor.Get() != &followed)
        HoldClear(followed, rate);
    CameraCTR::Instance().FocusMove(followed.Position(), heldFor.Get() == &followed ? heldAt : rate);
}

void AutoAreaUpgradeWindow::HoldClear(const SceneObject& followed, Vec2 rate)
{
    // Until the sheet has been laid out once, it has no size.
    const std::optional<Box> covered = Ui::ScreenBox(sheet->Object());
    if (!covered || covered->IsEmpty())
        return;
    const FactoryUI& signs = FactoryViewMgr::Instance().factoryUI.value();
    if (const std::optional<ClearView> clear =
            ClearRate(signs, followed.Position(), std::nullopt, rate, {&*covered, 1})) {
        heldAt = clear->rate;
        heldFor = &followed;
    }
}

void AutoAreaUpgradeWindow::ShowLevels()
{
    const Area area = AreaOnScreen(type);
    txtTitle->SetText(area.title);
    upgreadePanal->Open(area.levels);
    // Takes the empty part of the list off the sheet, or adds what the rows lack. With a
    // `fullHeight` of 900, a sheet of 900 with 200 to spare shrinks to 700; if the next area then
    // overflows by 300, the sum of 1000 is held at 900.
    sheet->SetSize({sheet->Size().x, std::min(sheet->Size().y - upgreadePanal->SpareHeight(), fullHeight)});
}

void AutoAreaUpgradeWindow::Buy(LVInfo& level)
{
    // Cleared before the upgrade, so that a focus set while it runs is kept.
    focus = {};
    level.Upgrade(); // its `GoldChange` redraws the rows
    UP_FX();
}

void AutoAreaUpgradeWindow::UP_FX() const
{
    constexpr float StayTime = 2; // seconds
    const Area area = AreaOnScreen(type);
    RecycleProxy::Spawn("Particles", "Over_Defaul", StayTime).SetPosition(area.object.Position() + area.effectOffset);
}

} // namespace tide
