// Makes a model look driven, from nothing but the way its object is moved: the wheels roll, the body dips and leans on
// its springs, and smoke or foam is left behind.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <string>

namespace tide {

class Element;
class ParticleSystem;

/// The model faces +z. It may have the children "Axles", each child of which stands as high as its wheels' radius, and
/// "Wake", whose particles play while it moves.
class RunningGear final : public Component {
public:
    static constexpr Phase UpdatePhase = Phase::Animation; // after the views and tweens that move the object

    void Read(const Element& element);
    void OnCreate() override;
    void OnShow() override { placed = false; }
    void OnUpdate() override;

private:
    void RollWheels(float distance);
    /// Velocities are in the model's own axes.
    void RockBody(Vec3 velocityChange);

    std::string bodyName;
    float lean = 1;  // how soft the springs are
    float swell = 0; // how much the body rocks of itself, as a boat does

    SceneObject* body = nullptr;
    SceneObject* axles = nullptr;
    ParticleSystem* wake = nullptr;
    bool placed = false;
    Vec3 lastPosition{0}, lastVelocity{0};
    Vec2 tilt{0}, tiltSpeed{0}; // pitch and roll, in degrees
    float swellPhase = 0;
};

} // namespace tide
