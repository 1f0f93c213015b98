/*
 * Builds rotations and matrices on glm and takes them apart again. Euler and EulerAngles must
 * agree on one order of turns, and Decompose relies on LookRotation to undo Compose.
 */
#include "engine/core/Math.h"

#include <glm/gtc/quaternion.hpp>

namespace tide {

Quat Euler(Vec3 degrees)
{
    const Vec3 half = degrees * (DegToRad / 2);
    const Vec3 s = glm::sin(half);
    const Vec3 c = glm::cos(half);
    // The rightmost factor acts first: roll about z, then pitch about x, then yaw about y.
    return Quat(c.y, 0, s.y, 0) * Quat(c.x, s.x, 0, 0) * Quat(c.z, 0, 0, s.z);
}

Vec3 EulerAngles(Quat rotation)
{
    const glm::mat3 m = glm::mat3_cast(rotation);
    // The cosine of the pitch. Near zero, both arguments of the two atan2 calls below vanish, so
    // the other branch gives the whole turn to yaw and leaves roll at 0.
    const float level = std::hypot(m[2].x, m[2].z);
    Vec3 radians(std::atan2(-m[2].y, level), 0, 0);
    if (level > 1e-4f) {
        radians.y = std::atan2(m[2].x, m[2].z);
        radians.z = std::atan2(m[0].y, m[1].y);
    } else { // looking straight up or down, yaw and roll are the same turn
        radians.y = std::atan2(-m[0].z, m[0].x);
    }
    // Brings angles into 0 to 360, so -90 reads as 270.
    return glm::mod(radians * RadToDeg + 360.f, 360.f);
}

Quat AngleAxis(float degrees, Vec3 axis)
{
    return glm::angleAxis(degrees * DegToRad, Normalised(axis));
}

Quat LookRotation(Vec3 forward, Vec3 up)
{
    const Vec3 z = Normalised(forward);
    if (z == Vec3(0))
        return {};
    Vec3 x = Normalised(glm::cross(up, z));
    // `up` is parallel to `forward` or zero. Any x at right angles to z will do: Right with its
    // part along z removed, or Up × z when z lies too close to Right.
    if (x == Vec3(0))
        x = std::abs(z.x) < 0.9f ? Normalised(Axis::Right - z * z.x) : Normalised(glm::cross(Axis::Up, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat Slerp(Quat from, Quat to, float t)
{
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat Inverse(Quat rotation)
{
    // The conjugate is the inverse only for a unit quaternion.
    return glm::conjugate(rotation);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale)
{
    const glm::mat3 m = glm::mat3_cast(rotation);
    return {Vec4(m[0] * scale.x, 0), Vec4(m[1] * scale.y, 0), Vec4(m[2] * scale.z, 0), Vec4(position, 1)};
}

void Decompose(const Mat4& matrix, Vec3& position, Quat& rotation, Vec3& scale)
{
    const Vec3 x(matrix[0]), y(matrix[1]), z(matrix[2]);
    position = Vec3(matrix[3]);
    scale = {glm::length(x), glm::length(y), glm::length(z)};
    // A rotation cannot hold a mirroring, so it goes into the sign of the x scale, whichever axis
    // was mirrored. LookRotation ignores x and rebuilds it unmirrored, which the sign then makes
    // good.
    if (glm::dot(glm::cross(x, y), z) < 0)
        scale.x = -scale.x;
    rotation = LookRotation(z, y);
}

} // namespace tide
