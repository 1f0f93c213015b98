// Routes are laid out as corner points; this rounds the corners into a spline, for traffic and for the road under it.
#pragma once

#include "engine/animation/Spline.h"

#include <string_view>

namespace tide {

class Element;

struct RouteCorner {
    Vec3 position{0};
    float radius = 0;
};

/// Straight legs joined by a circular arc at every inner corner. An arc that its legs have no room for is tightened.
/// A closed route also rounds its first and last corner, and ends where it starts.
Spline RoundedRoute(std::span<const RouteCorner> corners, bool closed = false);

/// Reads "x y z, x y z r, ...": corners parted by commas or semicolons, where a fourth number overrides `radius`.
/// Anything else is an Error.
std::vector<RouteCorner> ParseRouteCorners(std::string_view text, float radius);

/// The route of a tag's attributes points, radius and closed.
Spline ReadRoute(const Element& element);

} // namespace tide
