/*
 * Measures rays against boxes in each box's own space, where its faces line up with the axes. A
 * collider enlists in one shared roster when shown and leaves it when hidden, so Raycast tests
 * shown colliders alone and keeps the smallest Entry.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Singleton.h"
#include "engine/scene/SceneObject.h"

#include <glm/matrix.hpp>

#include <limits>

namespace tide {
namespace {

struct ShownColliders : Singleton<ShownColliders>, Roster<Collider> {};

} // namespace

std::optional<float> Collider::Entry(const Ray& ray) const
{
    const Mat4& world = Object().WorldMatrix();
    // An object scaled to zero along an axis has no inverse matrix, so it cannot be hit.
    if (glm::determinant(world) == 0)
        return std::nullopt;
    const Mat4 toLocal = glm::inverse(world);
    const Vec3 toCentre = centre - TransformPoint(toLocal, ray.origin);
    // Not normalised again, so a distance along the local ray is the same number along the world
    // ray, whatever the object's scale.
    const Vec3 direction = toLocal * Vec4(ray.direction, 0);

    // The ray is in the box while it is between all three pairs of faces.
    float enter = -1;
    float leave = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        const float half = size[axis] / 2;
        if (direction[axis] == 0) {
            if (std::abs(toCentre[axis]) > half)
                return std::nullopt;
            continue;
        }
        // The near face on this axis: with the centre 5 ahead, half 1 and direction 1, the ray
        // enters at 4 and leaves at 6.
        const float lead = std::copysign(half, direction[axis]);
        enter = std::max(enter, (toCentre[axis] - lead) / direction[axis]);
        leave = std::min(leave, (toCentre[axis] + lead) / direction[axis]);
    }
    return enter >= 0 && enter <= leave ? std::optional(enter) : std::nullopt;
}

void Collider::OnShow()
{
    ShownColliders::Instance().Add(*this, slot);
}

void Collider::OnHide()
{
    ShownColliders::Instance().Remove(slot);
}

std::optional<RayHit> Physics::Raycast(const Ray& ray)
{
    std::optional<RayHit> nearest;
    ShownColliders::Instance().ForEach([&](const Collider& collider) {
        const std::optional<float> distance = collider.Entry(ray);
        if (distance && (!nearest || *distance < nearest->distance))
            nearest = {&collider.Object(), ray.origin + ray.direction * *distance, *distance};
    });
    return nearest;
}

} // namespace tide
