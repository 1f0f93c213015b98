// Plane geometry for the camera, UI hit tests, and short forms for animators and particles.
#pragma once

#include "engine/core/Math.h"

#include <string_view>

namespace tide {

class Animator;
class Button;
class Camera;
class ParticleSystem;
class SceneObject;

/// What lies under a screen point.
struct ClickMesWithUI {
    bool isPointUI = false;
    bool isPointButton = false; ///< the topmost element, or one of its parents, is a usable button
};

namespace Tool {

/// The remainder with 0 read as `group`, so that ids from 1 up cycle through 1 to `group`.
constexpr int GetRemainder(int value, int group)
{
    return value % group == 0 ? group : value % group;
}

/// The direction of the view ray through a screen point; not of unit length for a perspective camera.
Vec3 GetCameraDir(const Camera& camera, Vec2 screenPoint);
/// Where a line reaches the height `goalY`.
Vec3 TruncatedLines(Vec3 origin, Vec3 direction, float goalY);
/// For a convex quad with its corners in order. The outline counts as inside.
bool IsPointInsideQuad(Vec2 point, Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4);
/// The nearest point of the quad's outline.
Vec2 FindClosestPoint(Vec2 point, Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4);
Vec2 GetClosestPointOnLineSegment(Vec2 point, Vec2 lineStart, Vec2 lineEnd);

ClickMesWithUI isHasButton(Vec2 screenPoint, bool needInteractable);
/// Whether the object or one of its parents carries a button that `isCanClickButton` accepts.
bool HasButtonComponent(const SceneObject* object, bool needInteractable);
bool isCanClickButton(const Button* button, bool needInteractable);

// A missing animator is logged, and gives 0 or false.
/// Plays a state from a normalised time and returns its length in seconds.
float PlayAnimation(Animator* animator, std::string_view stateName, float timeOffset = 0, int layer = 0);
bool isClipPlayNow(const Animator* animator, std::string_view stateName, int layer = 0);
/// Goes back to the default state and returns its length in seconds.
float AnimationStop(Animator* animator);

/// Switches emission on for every particle system on the object and below it.
void ReOpenEmiision(SceneObject& object);
/// Lets the particles on and below a pooled object die out within `seconds`, and then recycles it.
void RecyclePaticalObj(SceneObject& object, float seconds);
/// Gives every live particle that long to live.
void SetAllparicaljuestOne(ParticleSystem& system, float seconds);
void ParticleSystemCTR(ParticleSystem& system, bool open);

} // namespace Tool
} // namespace tide
