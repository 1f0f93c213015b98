/*
 * Sails pooled rafts along their lanes and shapes the garbage behind them. StartCollectCorpMove
 * builds a run, whose tween sequence brings the raft in, reports the arrival and sinks the raft,
 * while Update resizes the trails. The runs live in a list, since their callbacks hold iterators
 * that must stay valid while other runs come and go.
 */
#include "views/sea/GarbagersCropView.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/animation/Tween.h"
#include "engine/core/Time.h"
#include "framework/pools/ObjectPool.h"
#include "framework/tools/Tool.h"
#include "simulation/routes/PosMgr.h"

#include <algorithm>

namespace tide {
namespace {

constexpr float TrailGrowth = 3; // units per second
constexpr float TrailWidth = 16, ShortestTrail = 5;
constexpr float GatheringSpeed = 1.5f; // units per second
constexpr float SinkTime = 10, TrailFadeTime = 3;

} // namespace

ShipDragParticalCtr::ShipDragParticalCtr(SceneObject& effect)
    : effect(effect), particleSystems(effect.GetAllInChildren<ParticleSystem>())
{
    Tool::ReOpenEmiision(effect);
    for (ParticleSystem* system : particleSystems)
        system->radialVelocity = 0;
    // A pooled effect may still have the size of its last use, so it gets its short starting shape
    // before the first Update.
    UpdateWithTime();
}

void ShipDragParticalCtr::UpdateWithTime()
{
    // The clock runs back once StartFocus has set isForward to -1. A raft's 17.25 seconds stretch
    // the trail to about 3 * 17.25 + 5 = 56.75 units, and 10 seconds of sinking shrink it to about
    // 26.75.
    timer = std::max(timer + Time::Delta() * isForward, 0.f);
    for (ParticleSystem* system : particleSystems) {
        system->shapePosition = {0, 0, TrailGrowth * timer};
        system->shapeScale = {TrailWidth, TrailGrowth * timer + ShortestTrail, 0.1f};
    }
}

void ShipDragParticalCtr::StartFocus()
{
    isForward = -1;
    for (ParticleSystem* system : particleSystems)
        system->radialVelocity = -GatheringSpeed;
}

bool GarbagersCropView::StartCollectCorpMove(int index, const CropMovePos& lanes, std::function<void()> arrived)
{
    // A sinking raft no longer counts, so the next one can already set out.
    if (std::ranges::any_of(runs, [&](const Run& run) { return run.index == index && run.trail.IsForward(); }))
        return false;

    const auto lane = static_cast<std::size_t>(index);
    const Vec3 end = lanes.Group_End.at(lane)->Position();
    PooledModel model("Crop", "SeaGabCollectorShip");
    SceneObject& boat = *model;
    boat.SetPosition(lanes.Group_Start.at(lane)->Position());
    SceneObject& stern = boat.At("Effect_Pos");
    SceneObject& trail = ObjectPool::Instance().Get("Crop", "Effect_BoatWast (1)", &stern, true);
    const auto run = runs.insert(runs.end(), {index, std::move(model), ShipDragParticalCtr(trail)});

    const Vec3 sunkAngles(-60, 0, 0);
    const Vec3 trailEnd = end + stern.LocalPosition() + Vec3(0, -5, 10);
    Tweens::Sequence(boat)
        .Append(Tweens::Move(boat, end, Time).SetEase(Ease::Linear))
        .AppendCallback([run, arrived = std::move(arrived)] {
            // Taken off the raft, the trail does not tilt with it during the sinking.
            run->trail.effect.SetParent(&ObjectPool::Instance().GetTrans());
            arrived();
            run->trail.StartFocus();
        })
        .Append(Tweens::Rotate(boat, sunkAngles, SinkTime).SetEase(Ease::Linear))
        .Join(Tweens::Move(trail, trailEnd, SinkTime).SetEase(Ease::Linear))
        .OnComplete([this, run] {
            // The run only refers to its trail, so erasing the run alone would not give the trail
            // back to the pool.
            Tool::RecyclePaticalObj(run->trail.effect, TrailFadeTime);
            runs.erase(run);
        });
    return true;
}

void GarbagersCropView::Update()
{
    for (Run& run : runs)
        run.trail.UpdateWithTime();
}

void GarbagersCropView::ClearView()
{
    for (const Run& run : runs)
        ObjectPool::Instance().Recycle(run.trail.effect);
    runs.clear();
}

} // namespace tide
