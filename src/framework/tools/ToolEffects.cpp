// The part of `Tool` that drives animators and particles.
#include "framework/tools/Tool.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Log.h"
#include "framework/pools/ObjectPool.h"
#include "framework/tools/ToolMgr.h"

namespace tide::Tool {
namespace {

// Lets the functions below log a missing animator and leave early with 0 or false.
bool Exists(const Animator* animator)
{
    if (!animator)
        Log::Error("An animator is missing");
    return animator != nullptr;
}

// Runs the action on every particle system among the components of the objects visited. The cast
// gives null for other kinds of component, which are passed over.
template <class Action>
void ForEachParticleSystem(SceneObject& root, Action action)
{
    root.Visit([&](SceneObject& object) {
        for (const auto& component : object.Components())
            if (auto* system = dynamic_cast<ParticleSystem*>(component.get()))
                action(*system);
    });
}

} // namespace

float PlayAnimation(Animator* animator, std::string_view stateName, float timeOffset, int layer)
{
    if (!Exists(animator))
        return 0;
    animator->Play(stateName, layer, timeOffset);
    // Asked after Play, so that the length belongs to the state just started.
    return animator->StateLength(layer);
}

bool isClipPlayNow(const Animator* animator, std::string_view stateName, int layer)
{
    return Exists(animator) && animator->IsPlaying(stateName, layer);
}

float AnimationStop(Animator* animator)
{
    if (!Exists(animator))
        return 0;
    animator->Rebind();
    return animator->StateLength();
}

void ReOpenEmiision(SceneObject& object)
{
    // Also undoes the switch-off in RecyclePaticalObj, which an object taken from the pool again
    // would otherwise keep.
    ForEachParticleSystem(object, [](ParticleSystem& system) { system.emissionEnabled = true; });
}

void RecyclePaticalObj(SceneObject& object, float seconds)
{
    ForEachParticleSystem(object, [seconds](ParticleSystem& system) {
        system.SetRemainingLifetime(seconds);
        // A particle born after this point would not have the lifetime just set and could still be
        // visible when the object is recycled.
        system.emissionEnabled = false;
    });
    // The object may be gone before the delay is over. The callback therefore holds a handle,
    // which it tests first, and not a reference that could dangle.
    const auto recycle = [fading = Handle(object)] {
        if (fading)
            ObjectPool::Instance().Recycle(*fading);
    };
    ToolMgr::DelayCallBack(recycle, seconds);
}

void SetAllparicaljuestOne(ParticleSystem& system, float seconds)
{
    system.SetRemainingLifetime(seconds);
}
void ParticleSystemCTR(ParticleSystem& system, bool open)
{
    ToolMgr::ParUpdate(system, open);
}

} // namespace tide::Tool
