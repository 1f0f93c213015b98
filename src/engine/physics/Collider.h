// Boxes that rays can hit, which is how a tap finds its object.
#pragma once

#include "engine/physics/Volume.h"

#include <optional>

namespace tide {

class Collider final : public Volume {
public:
    /// How far along the ray it enters the box. A ray that starts inside misses.
    std::optional<float> Entry(const Ray& ray) const;

    void OnShow() override;
    void OnHide() override;

private:
    RosterSlot slot;
};

struct RayHit {
    SceneObject* object;
    Vec3 point;
    float distance;
};

namespace Physics {

/// The nearest shown collider that the ray meets, however far.
std::optional<RayHit> Raycast(const Ray& ray);

} // namespace Physics
} // namespace tide
