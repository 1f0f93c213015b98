// Motions that run for as long as their object is shown, and keep scenery and windows alive without any code.
#pragma once

#include "engine/animation/RestPose.h"
#include "engine/animation/Spline.h"

#include <optional>

namespace tide {

class Element;

/// Turns without end.
class Spin final : public Component {
public:
    static constexpr Phase UpdatePhase = Phase::Animation;

    void Read(const Element& element);
    void OnUpdate() override;

private:
    Vec3 axis{0, 1, 0};
    float speed = 0; // degrees per second
    bool unscaled = false;
};

/// Swings about the object's pose: bobbing, rocking, pulsing, hopping.
class Sway final : public Component {
public:
    static constexpr Phase UpdatePhase = Phase::Animation;

    void Read(const Element& element);
    void OnCreate() override;
    void OnUpdate() override;

private:
    std::optional<RestPose> pose;
    Vec3 move{0}, turn{0}, growth{0};
    float period = 2;
    float phase = 0; // 0 to 1
    bool randomPhase = false, hop = false, unscaled = false;
};

/// Travels a route in the parent's space, over and over.
class Follow final : public Component {
public:
    static constexpr Phase UpdatePhase = Phase::Animation;

    void Read(const Element& element);
    void OnShow() override { Place(); }
    void OnUpdate() override;

private:
    void Place() const;

    std::shared_ptr<const Spline> route;
    float speed = 10;
    float lap = 0; // the route's length, and as much again as could be travelled during the pause
    float distance = 0;
    bool facesAhead = true;
};

} // namespace tide
