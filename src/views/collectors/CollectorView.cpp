/*
 * Draws one collector from its simulation record. SetData shows the machine once it is bought, and
 * Update then carries the views along. A piece rides the conveyor until its record is complete,
 * when a new model in the pile takes over from it. During updates the pile shrinks only while an
 * arm is pulling. The part references point into itemObj, so the view must not be updated after
 * Clear.
 */
#include "views/collectors/CollectorView.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/animation/Tween.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "framework/tools/ToolMgr.h"
#include "monetisation/AcceleratedMgr.h"
#include "simulation/common/ModelNumbers.h"
#include "simulation/factory/FactoryInfo.h"
#include "views/common/ModelParts.h"
#include "views/common/StoreBar.h"
#include "views/scene/ViewDistribeMgr.h"

namespace tide {
namespace {

constexpr float TapBoostTime = 2; // seconds
constexpr float SinkDepth = 3, SinkTime = 1;
constexpr float TumbleTime = 0.3f;

/// Lets a piece of the pile come to its place from where `start` is.
void TumbleFrom(const SceneObject& start, SceneObject& piece)
{
    // Both tweens take their targets from the resting pose, so they are set up before SetPose
    // moves the piece away.
    Tweens::Move(piece, piece.Position(), TumbleTime);
    Tweens::Rotate(piece, EulerAngles(piece.Rotation()), TumbleTime);
    piece.SetPose(start.Position(), start.Rotation());
}

} // namespace

CollectorView::CollectorView(SeaGarbageCollectInfo& collector, SceneObject& parent, const SceneObject& place)
    : itemObj(ViewDistribeMgr::GetMachineModel(collector.factoryInfo.FactoryID, parent)),
      UnlockRangeObj(itemObj->At("Unlock")), CollectInfo(collector), MachineObj(itemObj->At("machine01")),
      animator(MachineObj.Require<Animator>()), LineAnimator(Descendant(*itemObj, "line").Require<Animator>()),
      imgProcess(MachineObj.At<Image>("M01_Slider/Canvas/Upgrade/slider")),
      WaterFallBig(itemObj->At<ParticleSystem>("WaterFallBig")),
      Accelect(itemObj->At<ParticleSystem>("Effect_addspeed")), LeftTop(itemObj->At("LeftTop")),
      RightBottom(itemObj->At("RightBottom"))
{
    itemObj->SetPose(place.Position(), place.Rotation());
}

void CollectorView::SetData()
{
    if (shown)
        return; // another collector was bought; this one carries on as it is
    shown = CollectInfo.Unlock();
    MachineObj.SetActive(shown);
    ToolMgr::ParUpdate(WaterFallBig, shown);
    if (!shown)
        return;

    for (const auto& piece : CollectInfo.GarbageAtSeaInfos)
        AddView(piece);
    AnimInit();
    RefreshStore();
}

void CollectorView::AnimInit()
{
    animator.Play("M01_IdleL", 0);
    animator.Play("M01_IdleR", 1);
}

void CollectorView::RefreshStore()
{
    for (int i = 0; i < CollectInfo.Store(); ++i)
        AddRefreshBoxView(ModelNumbers::GetGarbageIndex());
    // Sets the fill outright, so the bar does not creep there from an old value; SliderUpdate then
    // has only the colour left to set.
    imgProcess.SetFill(CollectInfo.Process());
    SliderUpdate();
}

void CollectorView::Clear()
{
    // The pile hangs under the machine, so its pieces are released first and the machine last.
    GarbageAtSeaViews.Clear();
    InStore.clear();
    sinking.clear();
    itemObj.Release();
}

void CollectorView::Update()
{
    GarbageAtSeaViews.Update();
    // The test runs before the list clears a view, so the conveyor model still has its last pose
    // for TumbleFrom to copy.
    GarbageAtSeaViews.RemoveIf([this](const GarbageAtSeaView& view) {
        if (view.info->isComplete())
            TumbleFrom(*view.model, AddRefreshBoxView(view.info->ModelIndex));
        return view.info->isComplete();
    });
    if (!shown)
        return;
    SliderUpdate();
    DispearUpdate();
    RefreshLineSpeed();
}

void CollectorView::AddView(std::shared_ptr<GarbageAtSeaInfo> piece)
{
    PooledModel model = ViewDistribeMgr::GetGarbage(piece->ModelIndex);
    GarbageAtSeaViews.Add(std::move(piece), std::move(model), CollectInfo.Spline);
}

void CollectorView::AnimChange(bool isStart, bool isRightHand)
{
    const int layer = isRightHand ? 1 : 0;
    // DispearUpdate reads this flag. Stopping an arm that is already idle plays no ending.
    InPullAnim[static_cast<std::size_t>(layer)] = isStart;
    if (isStart)
        animator.Play(isRightHand ? "M01_RStart" : "M01_LStart", layer);
    else if (!animator.IsPlaying(isRightHand ? "M01_IdleR" : "M01_IdleL", layer))
        animator.Play(isRightHand ? "M01_ROver" : "M01_LOver", layer);
}

bool CollectorView::Deal(const SceneObject& tapped)
{
    if (&tapped != itemObj.Get())
        return false;
    // Set, not added: a second tap after 1.5 seconds restarts the 2 seconds.
    CollectInfo.BoostTimer = TapBoostTime;
    return true;
}

SceneObject& CollectorView::AddRefreshBoxView(int modelIndex)
{
    const Vec3 top = LeftTop.Position(), bottom = RightBottom.Position();
    const float x = Lerp(top.x, bottom.x, Random::Value());
    // The height follows the pile's size before this piece joins: the first lies at the bottom,
    // and with 25 of 100 in the pile the next lies a quarter of the way up.
    const float y = Lerp(bottom.y, top.y, static_cast<float>(InStore.size()) / CollectInfo.collectInfoCTR.MaxStore());
    const float z = Lerp(top.z, bottom.z, Random::Value());
    InStore.push_back(ViewDistribeMgr::GetGarbage(modelIndex, itemObj.Get()));
    InStore.back()->SetPose({x, y, z}, Euler({0, Random::Range(0.f, 360.f), 0}));
    return *InStore.back();
}

void CollectorView::SliderUpdate()
{
    constexpr float Easing = 0.1f; // of the remaining way, each frame
    const float reachFill = CollectInfo.Process();
    // From 0.5 with a full store the fill goes to 0.55, then 0.595, while the colour changes at
    // once, as it uses the real fill.
    imgProcess.SetFill(Lerp(imgProcess.Fill(), reachFill, Easing));
    imgProcess.colour = StoreBar::ColourAt(reachFill);
}

void CollectorView::DispearUpdate()
{
    // The last piece added lies highest, so the pile goes down from its top. The floor of 0 keeps
    // a negative store from popping an empty pile.
    while ((InPullAnim[0] || InPullAnim[1]) && std::ssize(InStore) > std::max(CollectInfo.Store(), 0)) {
        SceneObject& piece = *InStore.back();
        Tweens::Move(piece, piece.Position() - Axis::Up * SinkDepth, SinkTime);
        // Holding the model here keeps it out of the pool until its tween has run.
        sinking.push_back({std::move(InStore.back())});
        InStore.pop_back();
    }
    for (SinkingPiece& piece : sinking)
        piece.age += Time::Delta();
    std::erase_if(sinking, [](const SinkingPiece& piece) { return piece.age > SinkTime; });
}

void CollectorView::RefreshLineSpeed()
{
    const AcceleratedMgr& speedUps = AcceleratedMgr::Instance();
    const bool spedUp = speedUps.inAcceleta(AcceleratedType::Collect);
    const bool tapped = CollectInfo.BoostTimer > 0;
    // Level 30 gives 1 + 0.6 / 3 = 1.2. A running speed-up takes precedence over a tap; the two
    // are not multiplied together.
    float speed = 1 + 0.02f * static_cast<float>(CollectInfo.factoryInfo.Lv(LVProfitType::GarbageCollectorSpeed)) / 3;
    if (spedUp)
        speed *= speedUps.GetAcceleteRate(AcceleratedType::Collect);
    else if (tapped)
        speed *= SeaGarbageCollectInfo::BoostRate;

    const bool working = CollectInfo.InWork();
    LineAnimator.speed = working ? speed : 0;
    ToolMgr::ParUpdate(Accelect, spedUp || tapped);
    ToolMgr::ParUpdate(WaterFallBig, working);
}

} // namespace tide
