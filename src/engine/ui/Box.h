// Plane geometry for the interface: upright rectangles, their margins, and the map from one plane to another.
#pragma once

#include "engine/core/Math.h"

namespace tide {

struct Margins {
    float left = 0, top = 0, right = 0, bottom = 0;

    /// What the margins take up across and down.
    Vec2 Total() const { return {left + right, top + bottom}; }
};

/// An upright rectangle, with y up.
struct Box {
    Vec2 min{0}, max{0};

    static Box Around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }
    static Box Everywhere() { return Around(Vec2(0), Vec2(1e9f)); }

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return PointAt(Vec2(0.5f)); }
    /// (0, 0) is the bottom left corner and (1, 1) the top right one.
    Vec2 PointAt(Vec2 fraction) const { return min + Size() * fraction; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }

    Box Moved(Vec2 by) const { return {min + by, max + by}; }
    Box Grown(float by) const { return {min - by, max + by}; }
    Box Inside(const Margins& m) const { return {min + Vec2(m.left, m.bottom), max - Vec2(m.right, m.top)}; }
    Box Overlap(const Box& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }

    bool operator==(const Box&) const = default;
};

/// Where one plane lies in another: its axes and its origin.
struct Placement {
    Vec2 x{1, 0}, y{0, 1}, origin{0};

    Vec2 Apply(Vec2 p) const { return origin + x * p.x + y * p.y; }
    Placement operator*(const Placement& inner) const
    {
        return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, Apply(inner.origin)};
    }

    /// The signed area of a unit square; zero for a plane that is scaled to nothing or seen edge-on.
    float Area() const { return x.x * y.y - x.y * y.x; }
    /// The inverse of Apply. The area must not be zero.
    Vec2 Undo(Vec2 p) const
    {
        const Vec2 d = p - origin;
        return Vec2(d.x * y.y - d.y * y.x, d.y * x.x - d.x * x.y) / Area();
    }

    Box Bounds(const Box& box) const
    {
        const Vec2 size = box.Size();
        return Box::Around(Apply(box.Centre()), glm::abs(x) * size.x + glm::abs(y) * size.y);
    }
};

} // namespace tide
