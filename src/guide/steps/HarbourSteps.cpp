/*
 * Plays three steps that share one pattern: `Start` sets up camera, hint or speed button, and
 * `Update` polls the simulation until it may call `Finish`. Where a hint comes first, a flag set
 * by the tap keeps `Update` idle until then. The speed button acts on the simulation directly, and
 * `Update` sees only the result.
 */
#include "guide/steps/HarbourSteps.h"

#include "engine/core/Time.h"
#include "guide/GuideWindow.h"
#include "simulation/factory/FactoryInfo.h"
#include "simulation/routes/PosMgr.h"
#include "views/scene/FactoryViewMgr.h"

namespace tide {
namespace {

constexpr float HoldBoost = 0.5f; // seconds of boost that each frame of the speed button renews

} // namespace

void GuideShipAndCorp::Start()
{
    FactoryViewMgr::Instance().factoryUI->UIGroups.SetActive(false);
    Zoom(100);
    Say(GuideHint::Welcome, [this] {
        focused = true;
        // The animation starts only if this call gave the level, not when a collector was already
        // there.
        if (GiveFirstLevel(LVProfitType::GarbageCollectorNum))
            Scene().SeaGarbageView.StartAnim();
    });
}

void GuideShipAndCorp::Update()
{
    constexpr float MaxFocusTime = 20; // seconds
    const Vec3 lookAhead(-20, 0, 30);
    if (!focused)
        return;
    if (const SceneObject* trail = Scene().SeaGarbageView.garbagersCropView.FirstTrail())
        FocusOn(trail->Position() + lookAhead);
    // Runs even while there is no trail to follow, so the step ends about 20 seconds after the tap
    // in any case.
    FocusTimer += Time::Delta();
    if (FocusTimer > MaxFocusTime)
        Finish();
}

void GuideCollect::Start()
{
    collector = &Factory().collectInfoCTR.CollectInfoDic.at(0);
    Zoom(70);
    FocusOn(Scene().collectorViewDic.at(0).itemObj->Position());
    Window().ShowSpeedButton([this] { Hurry(); });
}

void GuideCollect::Update()
{
    if (static_cast<float>(collector->Store()) >= Factory().collectInfoCTR.MaxStore())
        Finish();
}

void GuideCollect::Hurry()
{
    constexpr float PieceInterval = 0.2f; // seconds
    timer += Time::Delta();
    if (timer > PieceInterval) {
        // One piece at most per call. The interval is subtracted rather than the timer zeroed, so
        // the excess counts: 0.21 s adds a piece and leaves 0.01 s.
        collector->AddStore();
        timer -= PieceInterval;
    }
    collector->BoostTimer = HoldBoost;
}

void GuideCar::Start()
{
    Say(GuideHint::CollectorFull,
        [this] { Say(GuideHint::NeedsTransport, [this] { Say(GuideHint::Truck, [this] { SendTruck(); }); }); });
}

void GuideCar::SendTruck()
{
    FocusOn(PosMgr::Instance().translatorPos.CarPos.at(0)->Position());
    GiveFirstLevel(LVProfitType::TranslatorNum);
    following = true;
    Window().ShowSpeedButton([] {
        // Looked up on each press, since the list may still be empty.
        if (auto& trucks = Factory().carInfos.carInfos; !trucks.empty())
            trucks.front().Boost(HoldBoost);
    });
}

void GuideCar::Update()
{
    constexpr float LeaveLoopTime = 3; // seconds: a new truck starts on the loop that it is to come back to
    if (!following)
        return;
    if (const GarbageCarView* view = Scene().garbageCarViewCTR.GarbageCarViews.First())
        FocusOn(view->ItemGo->Position());

    const auto& trucks = Factory().carInfos.carInfos;
    // After the wait, an empty list also ends the step, so the guide can't hang on a missing
    // truck.
    if (StartCheckTime < LeaveLoopTime)
        StartCheckTime += Time::Delta();
    else if (trucks.empty() || trucks.front().State() == CarState::BaseStateEnum::recyle)
        Finish();
}

} // namespace tide
