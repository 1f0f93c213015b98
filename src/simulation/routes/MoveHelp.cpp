/*
 * Places objects along a route, putting off placements until the route is ready.
 */
#include "simulation/routes/MoveHelp.h"

#include "engine/animation/SplinePath.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "framework/tools/ToolMgr.h"

namespace tide {
namespace {

void AfterTwoFrames(std::function<void()> action)
{
    // A time, not a count of frames: with a present frame of 0.02 seconds it waits 0.04.
    ToolMgr::DelayCallBack(std::move(action), 2 * Time::Delta());
}

} // namespace

MoveHelp::MoveHelp(const SceneObject& route) : spline(route.Require<SplinePath>().spline), Lenght(spline.Length())
{
    AfterTwoFrames([self = Handle(this)] {
        if (self)
            self->hasInit = true;
    });
}

void MoveHelp::SetByDistance(SceneObject& OpeTr, float distance, bool SetSize)
{
    if (!hasInit) {
        // Route and object may both be gone by then, hence the handles. The retry checks `hasInit`
        // again and can wait once more.
        AfterTwoFrames([self = Handle(this), object = Handle(OpeTr), distance, SetSize] {
            if (self && object)
                self->SetByDistance(*object, distance, SetSize);
        });
        return;
    }

    const SplineSample sample = EvaluateByDistance(distance);
    OpeTr.SetPose(sample.position, sample.Rotation());
    if (SetSize)
        OpeTr.SetLocalScale(sample.size);
}

} // namespace tide
