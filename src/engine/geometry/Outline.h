// Closed outlines in a plane. On the ground, their x and y are the world's x and z.
#pragma once

#include "engine/core/Math.h"

#include <array>
#include <span>
#include <vector>

namespace tide {

using Outline = std::vector<Vec2>;

/// The z of the cross product: positive when `b` lies anticlockwise of `a`.
inline float Turn(Vec2 a, Vec2 b)
{
    return a.x * b.y - a.y * b.x;
}

inline Vec3 OnGround(Vec2 point, float height = 0.f)
{
    return {point.x, height, point.y};
}

Outline RectOutline(Vec2 min, Vec2 max);
Outline CircleOutline(float radius, int sides);

/// The same outline running anticlockwise, without repeated points.
Outline Anticlockwise(Outline outline);

/// Moves the edges of an anticlockwise outline outwards by `distance`; point i stays point i.
Outline Grown(const Outline& outline, float distance);

/// Cuts an anticlockwise outline, convex or not, into triangles of point numbers.
std::vector<std::array<int, 3>> Triangulate(const Outline& outline);

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to);

/// The distance to the nearest edge, negative inside.
float SignedDistance(std::span<const Vec2> outline, Vec2 point);

} // namespace tide
