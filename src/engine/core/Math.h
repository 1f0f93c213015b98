// Vectors, rotations and the everyday maths on them. Space is left-handed: x right, y up, z forward.
#pragma once

#include <glm/common.hpp>
#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>
#include <glm/geometric.hpp>

namespace tide {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

constexpr float Pi = 3.14159265f;
constexpr float DegToRad = Pi / 180;
constexpr float RadToDeg = 180 / Pi;

namespace Axis {
inline const Vec3 Right{1, 0, 0};
inline const Vec3 Up{0, 1, 0};
inline const Vec3 Forward{0, 0, 1};
} // namespace Axis

struct Ray {
    Vec3 origin;
    Vec3 direction; // unit length
};

/// Not-a-number gives 0.
constexpr float Clamp01(float value)
{
    return value > 0 ? (value < 1 ? value : 1) : 0;
}

/// `t` is held between 0 and 1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t)
{
    return from + (to - from) * Clamp01(t);
}

/// The unit vector, or zero for a vector too short to have a direction.
template <class Vector>
Vector Normalised(const Vector& vector)
{
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vector(0);
}

/// The rotation of Euler angles in degrees, applied about z, then x, then y.
Quat Euler(Vec3 degrees);
/// The Euler angles of a rotation, each from 0 to 360.
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// Turns +z towards `forward`, keeping +y as near to `up` as it can. A zero `forward` gives no turn.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::Up);
/// Along the shorter arc; `t` is held between 0 and 1.
Quat Slerp(Quat from, Quat to, float t);
Quat Inverse(Quat rotation);

/// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);
/// Splits a matrix without shear. A mirroring shows as a negative x scale.
void Decompose(const Mat4& matrix, Vec3& position, Quat& rotation, Vec3& scale);

inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point)
{
    return Vec3(matrix[0] * point.x + matrix[1] * point.y + matrix[2] * point.z + matrix[3]);
}

/// One step of a critically damped spring that reaches `target` in about `smoothTime` seconds.
template <class T>
T SmoothDamp(const T& current, const T& target, T& velocity, float smoothTime, float deltaTime)
{
    const float omega = 2 / glm::max(smoothTime, 1e-4f);
    const float decay = std::exp(-omega * deltaTime);
    const T offset = current - target;
    const T drift = (velocity + offset * omega) * deltaTime;
    velocity = (velocity - drift * omega) * decay;
    return target + (offset + drift) * decay;
}

} // namespace tide
