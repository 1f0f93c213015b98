// The closed shapes that models are made of.
#pragma once

#include "engine/geometry/Outline.h"
#include "engine/geometry/Shape.h"

namespace tide {

/// Centred on the origin, with every edge cut back by `bevel`.
Shape BoxShape(const Vec3& size, float bevel);

/// Turns a profile of (radius, height) points about the y axis. The profile runs upwards on the outside; an end
/// that stops short of the axis is closed by a lid, unless the profile returns to its start.
Shape LatheShape(std::span<const Vec2> profile, int sides);

/// Radius 1. `detail` 0 has 20 faces, 1 has 80 and 2 has 180.
Shape SphereShape(int detail);

/// The upper half of a sphere of radius 1.
Shape DomeShape(int sides);

/// Lies flat round the origin.
Shape RingShape(float radius, float thickness, int sides);

/// The smallest convex solid that holds the points; a sheet with two faces if they lie in one plane.
Shape HullShape(std::span<const Vec3> points);

/// An outline on the ground, raised to `height`; its walls take the side colour. With no height it is a sheet that
/// faces up, and down as well if `twoFaced`.
Shape PrismShape(const Outline& outline, float height, bool twoFaced = false);

} // namespace tide
