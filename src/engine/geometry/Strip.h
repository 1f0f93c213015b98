// A cross-section drawn out along a line, for roads, kerbs, walls, pipes and belts.
#pragma once

#include "engine/geometry/Outline.h"
#include "engine/geometry/Shape.h"

namespace tide {

/// `profile` is in (right, up) of the direction of travel. A `solid` profile is a closed outline, whose ends are
/// capped; an open one makes sheets. Steep faces take the side colour. A line that ends where it starts is joined.
Shape StripShape(std::span<const Vec3> line, const Outline& profile, bool solid);

} // namespace tide
