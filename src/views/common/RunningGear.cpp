/*
 * Derives all motion from how far the object moved since the last frame. OnUpdate turns that into
 * a velocity, rolls the wheels by its forward part, feeds its change to a damped spring that tilts
 * the body, and switches the wake. Showing the object clears `placed`, so the first frame
 * afterwards counts as standing still.
 */
#include "views/common/RunningGear.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Element.h"
#include "framework/tools/ToolMgr.h"

#include <algorithm>

namespace tide {
namespace {

constexpr float TopSpeed = 200; // units per second; whatever seems faster was put there, not driven
constexpr float WakeSpeed = 1;

constexpr float Stiffness = 110, Damping = 9;
constexpr float LongestSpringStep = 1.f / 30; // seconds; the spring would blow up over a long frame
constexpr float Kick = 3.5f;                  // degrees per second of tilt for each unit per second gained or lost
constexpr float MostTilt = 5;                 // degrees

constexpr float SwellRate = 2.1f; // radians per second
constexpr float SwellRoll = 1.4f; // degrees

} // namespace

void RunningGear::Read(const Element& element)
{
    bodyName = element.Text("body");
    lean = element.Float("lean", lean);
    swell = element.Float("swell", swell);
}

void RunningGear::OnCreate()
{
    // The body is looked up by the name that Read stored, so Read has to come first; axles and
    // wake may be missing.
    body = &Object().At(bodyName);
    axles = Object().Find("Axles");
    const SceneObject* wakeObject = Object().Find("Wake");
    wake = wakeObject ? &wakeObject->Require<ParticleSystem>() : nullptr;
}

void RunningGear::OnUpdate()
{
    if (Time::Delta() <= 0)
        return;
    const Vec3 position = Object().Position();
    Vec3 velocity = (position - lastPosition) / Time::Delta();
    // A jump is no driving: with both velocities zero, the wheels stay still and the springs get
    // no kick.
    if (!placed || glm::length(velocity) > TopSpeed) {
        velocity = lastVelocity = Vec3(0);
        swellPhase = position.x + position.z; // neighbours rock out of step
    }

    const Quat toLocal = Inverse(Object().Rotation());
    if (axles && velocity != Vec3(0))
        RollWheels((toLocal * velocity).z * Time::Delta());
    RockBody(toLocal * (velocity - lastVelocity));
    if (wake)
        ToolMgr::ParUpdate(*wake, glm::length(velocity) > WakeSpeed);

    placed = true;
    lastPosition = position;
    lastVelocity = velocity;
}

void RunningGear::RollWheels(float distance)
{
    for (SceneObject* axle : axles->Children()) {
        // Distance over radius is the angle in radians: 0.25 units on a radius of 0.5 turn the
        // wheel by 0.5, about 29 degrees.
        const Quat turn = AngleAxis(distance / axle->LocalPosition().y * RadToDeg, Axis::Right);
        axle->SetLocalRotation(glm::normalize(axle->LocalRotation() * turn));
    }
}

void RunningGear::RockBody(Vec3 velocityChange)
{
    const float step = std::min(Time::Delta(), LongestSpringStep);
    // The kick is not scaled by the step, as it is already a change of speed: gaining 2 units per
    // second forwards adds -7 degrees per second of pitch.
    tiltSpeed += Kick * Vec2(-velocityChange.z, velocityChange.x) - (Stiffness * tilt + Damping * tiltSpeed) * step;
    tilt = glm::clamp(tilt + tiltSpeed * step, -MostTilt, MostTilt);
    swellPhase = std::fmod(swellPhase + SwellRate * Time::Delta(), 2 * Pi);
    body->SetLocalEuler({lean * tilt.x, 0, lean * tilt.y + swell * SwellRoll * std::sin(swellPhase)});
}

} // namespace tide
