/*
 * Shows each lift as its LiftMachineInfo changes state. Update sends a new state to StartState and
 * an unchanged one to UpdateState. While collecting, the claws run and the pile grows to match the
 * store; during the pull the bin tips, the pile shrinks on its own timer and the bar follows the
 * store. Leaving the pull clears what remains of the pile. LiftViewCTR owns the views and passes
 * level-ups on to them.
 */
#include "views/lifts/LiftView.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "framework/tools/ToolMgr.h"
#include "simulation/factory/FactoryInfo.h"
#include "simulation/routes/PosMgr.h"
#include "views/common/BuildUp.h"
#include "views/common/ModelParts.h"
#include "views/common/RotateProxy.h"
#include "views/common/StoreBar.h"
#include "views/lifts/LiftGraberProxy.h"
#include "views/scene/ViewDistribeMgr.h"

namespace tide {
namespace {

constexpr float QuayX = -145.1f;                  // every lift stands on this line
constexpr float StartEngle = -90, EndEngle = -30; // the bin's pitch, upright and fully tipped
constexpr float LargeBinWidth = 1.3f;

// The pour, in seconds.
constexpr float PourDelay = 2;      // until the bin is steep enough to spill
constexpr float PileHoldTime = 4;   // until the pile begins to shrink
constexpr float PileShrinkTime = 5; // and from then until it is gone
constexpr float PourFadeTime = 2;
constexpr int NearlyEmpty = 6; // pieces

} // namespace

LiftView::LiftView(LiftMachineInfo& lift)
    : itemObj(ViewDistribeMgr::GetLiftMachine(lift.factoryInfo.FactoryID)), info(lift),
      contaner(Descendant(*itemObj, "Dummy030")), bins(itemObj->At("machine05/Dummy029/M05")),
      drive(itemObj->At<Animator>("machine05")), Slider(Descendant(*itemObj, "slider").Require<Image>()),
      LiftPullEffect(Descendant(*itemObj, "Effect_carWast")),
      LiftPullGroundEffect(itemObj->At("machine05/Effect_autoWast"))
{
    const SceneObject& bin = bins.At("box01");
    storeCorners = {&bin.At("LeftBottom"), &bin.At("LeftBottom (1)"), &bin.At("LeftBottom (2)"),
                    &bin.At("LeftBottom (3)")};
    if (!LiftPullEffect.GetInChildren<ParticleSystem>() || !LiftPullGroundEffect.GetInChildren<ParticleSystem>())
        Fail("Null");

    // Index picks the anchor, and at() throws if there is none for it.
    const Vec3 anchor = PosMgr::Instance().autoListPos.AutoLiftPos.at(static_cast<std::size_t>(lift.Index))->Position();
    itemObj->SetPosition({QuayX, anchor.y, anchor.z});

    for (std::size_t line = 1; line <= GroupSize; ++line) {
        Grapper.push_back(&itemObj->At<LiftGraberProxy>(fmt::format("machine05/line0{}/m05_t", line)));
        Grapper.back()->liftMachineInfo = &info;
    }
    // WhenSpeedLvUp resets the animation itself when it adds claws, so this covers only the case
    // where it adds none.
    if (!WhenSpeedLvUp())
        ResetAnim();
    // Width and tilt come before the pile, because pieces are placed using maxWidth and the
    // present positions of the bin's corners.
    RefreshCapacityModle();
    Tilt(0);
    Slider.colour = StoreBar::GreenColor;
    AddRefreshStoreView();
}

LiftView::~LiftView()
{
    if (!itemObj)
        return; // the whole scene is gone
    // The delayed call holds `this`, so it must not outlive the view.
    latePour.Stop();
    for (std::size_t i = 0; i < Grapper.size(); ++i) {
        Grapper[i]->Clear();
        Grapper[i]->liftMachineInfo = nullptr;
        // Claws past the first group are copies added by WhenSpeedLvUp. They are destroyed so that
        // the model keeps only its own three.
        if (i >= GroupSize)
            Grapper[i]->Object().Destroy();
    }
}

bool LiftView::WhenSpeedLvUp()
{
    if (std::ssize(Grapper) >= info.HasGrabberNum())
        return false;
    for (LiftGraberProxy* claw : Grapper)
        claw->Clear(); // or the copies would hold a copy of its piece
    // Claws are added a whole group at a time, so the number is rounded up: with 3 claws and 7
    // earned, it ends at 9.
    while (std::ssize(Grapper) < info.HasGrabberNum()) {
        for (std::size_t i = 0; i < GroupSize; ++i) {
            const SceneObject& original = Grapper[i]->Object();
            LiftGraberProxy& copy = original.Copy(original.Parent()).Require<LiftGraberProxy>();
            copy.liftMachineInfo = &info;
            Grapper.push_back(&copy);
        }
    }
    // Every claw restarts, because the spacing depends on the number of groups.
    ResetAnim();
    return true;
}

void LiftView::ResetAnim()
{
    constexpr float EmptyFrom = 0.5f, EmptyUntil = 0.9f; // the part of its cycle in which a claw holds nothing
    for (std::size_t i = 0; i < Grapper.size(); ++i) {
        const std::size_t group = i / GroupSize, groups = Grapper.size() / GroupSize;
        const float start = static_cast<float>(group) / static_cast<float>(groups);
        // With 9 claws the three groups start at 0, 0.33 and 0.67 of the cycle. The first two are
        // given a piece at once; the third starts in the empty part and gets its piece from the
        // animation.
        if (start < EmptyFrom || start > EmptyUntil)
            Grapper[i]->CreatGarbage();
        Grapper[i]->animator->Play("M05t_working", 0, start);
        Grapper[i]->animator->speed = info.State() == State::Collecting ? 1 : 0;
    }
}

void LiftView::RefreshCapacityModle()
{
    // Each lift needs its own share of levels: the one with Index 0 gets the large bin at
    // LevelsPerLift, the next at twice that.
    const bool large = info.factoryInfo.Lv(LVProfitType::LiftCap) >= LiftMachineInfo::LevelsPerLift * (info.Index + 1);
    bins.At("box01").SetActive(!large);
    bins.At("box02").SetActive(large);
    maxWidth = large ? LargeBinWidth : 1;
}

void LiftView::Update()
{
    const State state = info.State();
    // On the frame of a change only StartState runs; UpdateState follows from the next frame.
    if (state != preState)
        StartState(state);
    else
        UpdateState(state);
    preState = state;
}

void LiftView::StartState(State state)
{
    // Runs whichever state comes next, so no piece or particle effect of the pour carries over
    // into it.
    if (preState == State::Pull) {
        StopPull();
        ClearAllStore();
    }
    // Belts and claws stop together. A claw speed of 0 is also what makes LiftGraberProxy let go
    // of a piece in flight.
    drive.speed = state == State::Collecting ? 1 : 0;
    for (LiftGraberProxy* claw : Grapper)
        claw->animator->speed = drive.speed;
    // Only Back starts at the model's angle; the other states start upright, and a pull is tilted
    // from its next frame on.
    Tilt(state == State::Back ? info.PullRotateProcess : 0);
    if (state == State::Pull)
        Pull();
}

void LiftView::UpdateState(State state)
{
    if (state == State::Collecting)
        AddRefreshStoreView();
    if (state == State::Pull || state == State::Back)
        Tilt(info.PullRotateProcess);
    if (state == State::Pull)
        UpdatePull();
}

void LiftView::Tilt(float share)
{
    // Half a share gives -60 degrees. Pile and bins get the same angles, or the pile would leave
    // the bin.
    const Vec3 angles(Lerp(StartEngle, EndEngle, share), 0, 0);
    contaner.SetLocalEuler(angles);
    bins.SetLocalEuler(angles);
}

void LiftView::AddRefreshStoreView()
{
    // The second test stops at the end of the list of types if the store counts more pieces than
    // it names. Pieces are only added here; UpdatePull and ClearAllStore take them away.
    while (std::ssize(StoreGArbge) < info.Store() && StoreGArbge.size() < info.StoreObjType.size()) {
        PooledModel piece = ViewDistribeMgr::GetGarbage(info.StoreObjType[StoreGArbge.size()], &contaner);
        piece->SetPose(RandomStorePoint(), Euler({0, Random::Range(0.f, 360.f), 0}));
        StoreGArbge.push_back(std::move(piece));
    }
    Slider.SetFill(Fill());
}

Vec3 LiftView::RandomStorePoint() const
{
    // The third share makes the pile rise with its size: with 30 pieces of 60, level is 0.5 and
    // new ones lie between 0.25 and 0.5 of that edge. The second may pass 1, since the large bin
    // is measured by the small one's corners.
    const float level = static_cast<float>(StoreGArbge.size()) / static_cast<float>(info.MaxStore());
    const std::array shares{Random::Value(), Random::Range(0.f, maxWidth), Random::Range(level / 2, level)};
    const Vec3 corner = storeCorners[0]->Position();
    Vec3 point = corner;
    for (std::size_t edge = 0; edge < shares.size(); ++edge)
        point += (storeCorners[edge + 1]->Position() - corner) * shares[edge];
    return point;
}

float LiftView::Fill() const
{
    return static_cast<float>(info.Store()) / static_cast<float>(info.MaxStore());
}

void LiftView::Pull()
{
    listeningStore = true;
    ParticleSystem::PlayAll(LiftPullGroundEffect);
    latePour = ToolMgr::DelayCallBack([this] { ParticleSystem::PlayAll(LiftPullEffect); }, PourDelay);
    Slider.SetFill(1);
    Slider.colour = StoreBar::FullColor;
    // Starting below zero gives the hold before the first piece goes.
    ClearTimer = -PileHoldTime;
    // A pile of 50 loses a piece every 0.1 seconds. The lower bound of 1 avoids dividing by zero
    // when the pile is empty.
    ClearCycle = PileShrinkTime / static_cast<float>(std::max<std::size_t>(StoreGArbge.size(), 1));
}

void LiftView::UpdatePull()
{
    ClearTimer += Time::Delta();
    // At most one piece goes per frame. Subtracting the cycle instead of zeroing the timer carries
    // spare time over, so slow frames are caught up later.
    if (ClearTimer > ClearCycle && !StoreGArbge.empty()) {
        StoreGArbge.pop_back();
        ClearTimer -= ClearCycle;
    }
    Slider.SetFill(Fill());
    Slider.colour = StoreBar::ColourAt(Fill());
    if (info.Store() <= NearlyEmpty)
        StopPull();
}

void LiftView::ClearAllStore()
{
    StoreGArbge.clear();
    Slider.SetFill(0);
    Slider.colour = StoreBar::GreenColor;
}

void LiftView::StopPull()
{
    // UpdatePull calls this on every frame once the store is nearly empty, and StartState calls it
    // again. Only the first call of a pull acts.
    if (!std::exchange(listeningStore, false))
        return;
    // Otherwise a pull that ends within the delay would start pouring afterwards.
    latePour.Stop();
    for (const SceneObject* effect : {&LiftPullEffect, &LiftPullGroundEffect}) {
        for (ParticleSystem* system : effect->GetAllInChildren<ParticleSystem>()) {
            // Particles with more than two seconds left are cut to two; those with less keep their
            // time.
            for (Particle& particle : system->Particles())
                particle.remainingLifetime = std::min(particle.remainingLifetime, PourFadeTime);
            system->Stop();
        }
    }
}

void LiftViewCTR::InitCreat()
{
    for (LiftMachineInfo& lift : factoryInfo.liftMachineInfoCTR.LiftMachineInfos)
        LiftViews.emplace_back(lift);
    RefreshRotate();
}

void LiftViewCTR::AddView(LiftMachineInfo& lift)
{
    // Only a lift added during play gets BuildUp; InitCreat shows its lifts directly. A deque does
    // not move its elements when it grows at the end, which LiftView needs as it cannot be copied.
    BuildUp(*LiftViews.emplace_back(lift).itemObj);
    RefreshRotate();
}

void LiftViewCTR::Update()
{
    for (LiftView& lift : LiftViews)
        lift.Update();
}

void LiftViewCTR::RefreshAtSpeedUp()
{
    for (LiftView& lift : LiftViews)
        lift.WhenSpeedLvUp();
}

void LiftViewCTR::RefreshAllCapacityModle()
{
    for (LiftView& lift : LiftViews)
        lift.RefreshCapacityModle();
}

void LiftViewCTR::RefreshRotate()
{
    // The wheels follow different levels: the first turns from the first level of LiftUnlock, the
    // second only once LiftCap is above LevelsPerLift.
    Descendant(scene, "Box1368").Require<RotateProxy>().SetEnabled(factoryInfo.Lv(LVProfitType::LiftUnlock) > 0);
    Descendant(scene, "Box1378")
        .Require<RotateProxy>()
        .SetEnabled(factoryInfo.Lv(LVProfitType::LiftCap) > LiftMachineInfo::LevelsPerLift);
}

} // namespace tide
