/*
 * Flattens the model at once and, after a delay, springs it up to scale 1 while a pooled effect
 * plays at its position.
 */
#include "views/common/BuildUp.h"

#include "engine/animation/Tween.h"
#include "views/common/RecycleProxy.h"

namespace tide {

void BuildUp(SceneObject& model)
{
    constexpr float Flattened = 0.05f;
    constexpr float CameraTime = 0.25f, RiseTime = 0.55f, CheerTime = 3; // seconds; the camera gets there first
    model.SetLocalScale({1, Flattened, 1});
    // OutBack overshoots the full size slightly before settling.
    Tweens::Scale(model, 1, RiseTime).SetDelay(CameraTime).SetEase(Ease::OutBack);
    RecycleProxy::Spawn("Particles", "Effect_BuildUp", CheerTime).SetPosition(model.Position());
}

} // namespace tide
