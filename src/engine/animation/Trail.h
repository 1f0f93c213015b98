// A fading ribbon behind a moving object. Hiding the object removes it.
#pragma once

#include "engine/core/Colour.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <span>

namespace tide {

class Element;

class Trail final : public Component {
public:
    static constexpr Phase UpdatePhase = Phase::Particles;

    struct Point {
        Vec3 position; // in the world
        float age;
    };

    float time = 0.5f; // seconds that a point lasts
    float width = 1, endWidth = 0;
    Colour colour;

    void Clear() { points.clear(); }
    /// From the tail to the object.
    std::span<const Point> Points() const { return points; }

    void Read(const Element& element);
    void OnShow() override;
    void OnHide() override;
    void OnUpdate() override;

private:
    std::vector<Point> points;
    RosterSlot slot;
};

} // namespace tide
