// Sheets of water whose vertices know how far they are from the shore or from a hull.
#pragma once

#include "engine/geometry/Outline.h"
#include "engine/geometry/Shape.h"

namespace tide {

/// Covers a rectangle with tiles of sea, finely cut where the shore bends and left out under the land.
std::vector<Shape> SeaShapes(Vec2 min, Vec2 max, std::span<const Outline> lands);

/// A skirt of foam about `width` wide round a waterline. Its distances run from 0 at the hull to 1 at `width`.
Shape FoamShape(const Outline& waterline, float width);

} // namespace tide
