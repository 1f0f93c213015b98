// The attributes by which template tags lay out outlines and routes. docs/templates/shapes.md describes them.
#pragma once

#include "engine/animation/Spline.h"
#include "engine/geometry/Outline.h"
#include "engine/templates/Element.h"

namespace tide {

/// The attribute as at least `least` points of two numbers each.
Outline ReadPairs(const Element& element, std::string_view name, size_t least);

/// The number of a round shape's sides.
int ReadSides(const Element& element, int fallback);

/// From one of outline, rect, size and r, grown by grow and rounded by radius. It runs anticlockwise.
Outline ReadOutline(const Element& element);

/// From points, radius and closed; or else once round the element's outline.
Spline ReadRouteOrRim(const Element& element);

/// The stretch of the route between the distances from and to, where a negative one counts from the end.
Vec2 ReadStretch(const Element& element, const Spline& route);

/// The corners of that stretch, with each bend cut into a few straight steps.
std::vector<Vec3> ReadLine(const Element& element);

} // namespace tide
