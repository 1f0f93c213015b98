/*
 * Builds shapes from numbered points and from faces, which are lists of those numbers plus a
 * direction that tells which side is out. DomeShape and RingShape only prepare a profile for
 * LatheShape, and SphereShape cuts up the triangles that HullShape finds. Box, lathe and prism
 * calculate their point numbers, so the order in which they add points must match those formulas;
 * hull and sphere look points up by position.
 */
#include "engine/geometry/Solids.h"

#include <algorithm>
#include <numbers>
#include <numeric>

namespace tide {
namespace {

/// The number of the point at `position`, which is added if the shape has none there.
int SharedPoint(Shape& shape, const Vec3& position)
{
    const auto& known = shape.Vertices();
    const auto found = std::ranges::find_if(known, [&](const Shape::Vertex& vertex) {
        const Vec3 gap = vertex.position - position;
        // The gap is squared, so points closer than about 0.00003 units count as one.
        return glm::dot(gap, gap) < 1e-9f;
    });
    return found == known.end() ? shape.AddPoint(position) : int(found - known.begin());
}

/// The corners of the convex face that holds `points`, which lie in one plane, in order round its rim.
std::vector<Vec3> Rim(std::vector<Vec3> points, const Vec3& normal)
{
    // Any direction that no edge of a hand-made model is square to will do for sorting.
    const Vec3 Sweep{0.8191f, 0.4523f, 0.3527f};
    std::ranges::sort(points, {}, [&](const Vec3& point) { return glm::dot(point, Sweep); });
    std::vector<Vec3> rim;
    // Each pass keeps one side of the rim, the second by going back over the points in reverse. A
    // pass ends where the other begins, so its last point is dropped.
    for (int half = 0; half < 2; ++half) {
        const size_t start = rim.size();
        for (const Vec3& point : points) {
            // Drops the last point while it makes no left turn seen from the tip of `normal`,
            // which also removes duplicates and points along an edge. Counting from `start`
            // protects what the first pass kept.
            while (rim.size() >= start + 2 &&
                   glm::dot(glm::cross(rim.back() - rim[rim.size() - 2], point - rim.back()), normal) <= 1e-6f)
                rim.pop_back();
            rim.push_back(point);
        }
        rim.pop_back();
        std::ranges::reverse(points);
    }
    return rim;
}

/// Adds the face of the hull that looks along `normal`, if the plane through `anchor` has no point in front of it.
void AddHullFace(Shape& shape, std::span<const Vec3> points, const Vec3& anchor, const Vec3& normal)
{
    constexpr float Thickness = 1e-3f; // of a plane
    const auto height = [&](const Vec3& point) { return glm::dot(point - anchor, normal); };
    // The four corners of a cube's side give the same plane four times, but a convex solid has one
    // face per direction. A vertex that already has this normal, to within about 0.08 degrees,
    // means the face is there.
    if (std::ranges::any_of(points, [&](const Vec3& point) { return height(point) > Thickness; }) ||
        std::ranges::any_of(shape.Vertices(),
                            [&](const auto& made) { return glm::dot(made.normal, normal) > 0.999999f; }))
        return;

    std::vector<Vec3> inPlane;
    std::ranges::copy_if(points, std::back_inserter(inPlane), [&](const Vec3& p) { return height(p) > -Thickness; });
    std::vector<int> corners;
    for (const Vec3& corner : Rim(std::move(inPlane), normal))
        corners.push_back(SharedPoint(shape, corner));
    shape.AddFace(corners, normal);
}

} // namespace

Shape BoxShape(const Vec3& size, float bevel)
{
    const Vec3 half = glm::abs(size) * 0.5f;
    // At most half the shortest side, or `reach` would turn negative: size (2, 4, 4) with bevel 3
    // gets 1.
    bevel = std::min({bevel, half.x, half.y, half.z});
    const int pointsPerCorner = bevel > 0.f ? 3 : 1; // a bevelled corner has a point on each of its three faces
    // Bit n of a corner's number says on which side of axis n it lies.
    const auto direction = [](int corner) { return Vec3(corner & 1, corner >> 1 & 1, corner >> 2) * 2.f - 1.f; };
    // Callers pass up to axis + 2, so it wraps: corner 5 with axis 4 is point 16 with a bevel and
    // point 5 without.
    const auto point = [&](int corner, int axis) { return corner * pointsPerCorner + axis % 3 % pointsPerCorner; };

    Shape shape;
    for (int corner = 0; corner < 8; ++corner)
        for (int axis = 0; axis < pointsPerCorner; ++axis) {
            // Full length along its own axis, cut back along the others: a cube of size 2 with
            // bevel 0.1 has (1, 0.9, 0.9) for axis 0.
            Vec3 reach = half - bevel;
            reach[axis] = half[axis];
            shape.AddPoint(direction(corner) * reach);
        }
    for (int axis = 0; axis < 3; ++axis) {
        const int own = 1 << axis, next = 1 << (axis + 1) % 3, last = 1 << (axis + 2) % 3;
        // The two sides across this axis. The direction is a corner's diagonal, which is not
        // square to the side but does point outwards.
        for (const int c : {0, own})
            shape.AddFace({point(c, axis), point(c | next, axis), point(c | next | last, axis), point(c | last, axis)},
                          direction(c));
        if (bevel > 0.f)
            for (const int c : {0, next, last, next | last})
                shape.AddFace(
                    {point(c, axis + 1), point(c | own, axis + 1), point(c | own, axis + 2), point(c, axis + 2)},
                    direction(c));
    }
    if (bevel > 0.f)
        for (int corner = 0; corner < 8; ++corner)
            shape.AddFace({point(corner, 0), point(corner, 1), point(corner, 2)}, direction(corner));
    return shape;
}

Shape LatheShape(std::span<const Vec2> profile, int sides)
{
    const Outline circle = CircleOutline(1.f, sides);
    Shape shape;
    std::vector<int> ringStart;
    for (const Vec2& ring : profile) {
        ringStart.push_back(int(shape.Vertices().size()));
        // A ring on the axis gets a single point, so rings differ in size and `ringStart` keeps
        // where each begins.
        for (int i = 0; i < (ring.x > 0.f ? sides : 1); ++i)
            shape.AddPoint(OnGround(circle[i] * ring.x, ring.y));
    }
    const auto point = [&](size_t ring, int i) { return ringStart[ring] + (profile[ring].x > 0.f ? i % sides : 0); };

    std::vector<int> corners;
    for (size_t ring = 0; ring + 1 < profile.size(); ++ring)
        for (int i = 0; i < sides; ++i) {
            corners = {point(ring, i), point(ring, i + 1), point(ring + 1, i + 1), point(ring + 1, i)};
            // Where one of the rings is a single point, two neighbouring corners are equal and the
            // quad becomes a triangle.
            corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
            const Vec2 step = profile[ring + 1] - profile[ring];
            // The step turned a quarter to the right: a step straight up, (0, 1), looks away from
            // the axis.
            shape.AddFace(corners, OnGround(circle[i] * step.y, -step.x));
        }
    if (profile.front() != profile.back())
        for (const size_t ring : {size_t(0), profile.size() - 1}) {
            corners.resize(sides);
            for (int i = 0; i < sides; ++i)
                corners[i] = point(ring, i);
            shape.AddFace(corners, ring == 0 ? -Axis::Up : Axis::Up);
        }
    return shape;
}

Shape SphereShape(int detail)
{
    constexpr float Phi = std::numbers::phi_v<float>;
    std::vector<Vec3> corners;
    for (const float a : {-1.f, 1.f})
        for (const float b : {-Phi, Phi})
            corners.insert(corners.end(), {{a, b, 0.f}, {0.f, a, b}, {b, 0.f, a}});
    const Shape icosahedron = HullShape(corners);

    Shape shape;
    // Each triangle gives cuts * cuts smaller ones: detail 2 makes 3 cuts, so 6 upright and 3
    // inverted.
    const int cuts = detail + 1;
    for (size_t face = 0; face < icosahedron.Indices().size(); face += 3) {
        const auto corner = [&](size_t i) { return icosahedron.Vertices()[icosahedron.Indices()[face + i]].position; };
        // The weights add up to `cuts`, but normalising takes out that scale as it lifts the point
        // onto the sphere.
        const auto point = [&](int u, int v) {
            return SharedPoint(
                shape, glm::normalize(corner(0) * float(cuts - u - v) + corner(1) * float(u) + corner(2) * float(v)));
        };
        for (int u = 0; u < cuts; ++u)
            for (int v = 0; u + v < cuts; ++v) {
                shape.AddFace({point(u, v), point(u + 1, v), point(u, v + 1)}, corner(0));
                if (u + v + 1 < cuts)
                    shape.AddFace({point(u + 1, v), point(u + 1, v + 1), point(u, v + 1)}, corner(0));
            }
    }
    return shape;
}

Shape DomeShape(int sides)
{
    // Steps upwards match the steps round: 16 sides give 4 rings, both 22.5 degrees apart.
    const int rings = std::max(2, sides / 4);
    std::vector<Vec2> profile;
    for (int i = 0; i < rings; ++i) {
        const float angle = Pi * 0.5f * float(i) / float(rings);
        profile.emplace_back(std::cos(angle), std::sin(angle));
    }
    // Exactly 0, so that LatheShape makes the top a single point.
    profile.emplace_back(0.f, 1.f);
    return LatheShape(profile, sides);
}

Shape RingShape(float radius, float thickness, int sides)
{
    constexpr int TubeSides = 6;
    Outline profile = CircleOutline(thickness, TubeSides);
    // A quarter turn without mirroring, so the profile keeps its direction of travel, by which
    // LatheShape tells outside from inside.
    for (Vec2& point : profile)
        point = {radius + point.y, -point.x};
    // A front equal to the back closes the tube and makes LatheShape leave out the lids.
    profile.push_back(profile.front());
    return LatheShape(profile, sides);
}

Shape HullShape(std::span<const Vec3> points)
{
    // Hulls have a few dozen points, so trying the plane of every three is quick enough.
    Shape shape;
    for (size_t a = 0; a < points.size(); ++a)
        for (size_t b = a + 1; b < points.size(); ++b)
            for (size_t c = b + 1; c < points.size(); ++c) {
                const Vec3 across = glm::cross(points[b] - points[a], points[c] - points[a]);
                // Three points in a line fix no plane.
                if (const float length = glm::length(across); length > 1e-4f) {
                    // Both sides are tried: a solid keeps at most the one with nothing in front of
                    // it, a flat set of points keeps both.
                    AddHullFace(shape, points, points[a], across / length);
                    AddHullFace(shape, points, points[a], across / -length);
                }
            }
    return shape;
}

Shape PrismShape(const Outline& outline, float height, bool twoFaced)
{
    const Outline rim = Anticlockwise(outline);
    const int count = int(rim.size());
    // Where the upper points start: 4 corners with a height are 0 to 3 below and 4 to 7 above.
    // Without a height it is 0, so the sheet uses the ground points and gets no walls.
    const int top = height > 0.f ? count : 0;
    Shape shape;
    for (int i = 0; i < count + top; ++i)
        shape.AddPoint(OnGround(rim[i % count], i < count ? 0.f : height));
    for (const auto& [a, b, c] : Triangulate(rim)) {
        shape.AddFace({top + a, top + b, top + c}, Axis::Up);
        if (top > 0 || twoFaced)
            shape.AddFace({a, b, c}, -Axis::Up);
    }
    for (int i = 0; i < top; ++i) {
        const int next = (i + 1) % count;
        // The right-hand side of an anticlockwise edge is the outside.
        const Vec2 edge = rim[next] - rim[i];
        shape.AddFace({i, next, top + next, top + i}, Vec3(edge.y, 0.f, -edge.x), true);
    }
    return shape;
}

} // namespace tide
