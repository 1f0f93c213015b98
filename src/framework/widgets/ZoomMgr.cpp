/*
 * Runs each punch as a coroutine whose handle lies in a component on the object, where the next
 * call to Zoom finds and stops it.
 */
#include "framework/widgets/ZoomMgr.h"

#include "engine/core/Time.h"
#include "framework/scene/CoDelegator.h"

namespace tide {
namespace {

/// Kept on the punched object, so that it ends with it.
struct ZoomState final : Component {
    ZoomState() = default;
    ZoomState(const ZoomState& original) : Component(original) {} // a copy is in no punch

    RoutineHandle routine;
};

Routine Punch(Handle<SceneObject> object, float time, float start, float middle, float over)
{
    // A time of 0.3 grows for 0.2 seconds and settles for 0.1. With a time of 0 each phase takes a
    // single step and nothing is divided by zero.
    const float growTime = time * 2 / 3;
    const float settleTime = time / 3;
    // The handle is tested again after each wait, since the object may be gone by then.
    for (float grown = 0; grown < 1 && object; co_await Wait::NextFrame()) {
        grown = time > 0 ? grown + Time::Delta() / growTime : 1;
        object->SetLocalScale(Lerp(start, middle, grown));
    }
    for (float settled = 0; settled < 1 && object; co_await Wait::NextFrame()) {
        settled = time > 0 ? settled + Time::Delta() / settleTime : 1;
        object->SetLocalScale(Lerp(middle, over, settled));
    }
}

} // namespace

void ZoomMgr::Zoom(SceneObject& object, float time, float startScale, float middleScale, float overScale)
{
    RoutineHandle& routine = object.GetOrAdd<ZoomState>().routine;
    // Two running punches would both write the scale.
    routine.Stop();
    routine = CoDelegator::Coroutine(Punch(object, time, startScale, middleScale, overScale));
}

} // namespace tide
