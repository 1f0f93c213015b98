/*
 * Makes, tidies, grows, cuts up and measures closed outlines. The sign of Turn decides what is
 * left, inside or outwards, so outlines of unknown direction should pass through Anticlockwise
 * before Grown or Triangulate. The distance functions compare squares and take one root at the
 * end.
 */
#include "engine/geometry/Outline.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace tide {
namespace {

constexpr float SamePoint = 1e-4f;

bool IsEar(const Outline& outline, const std::vector<int>& left, const std::array<int, 3>& ear)
{
    const Vec2 a = outline[ear[0]], b = outline[ear[1]], c = outline[ear[2]];
    // The corner must turn left, and no remaining point may lie in the triangle or on its rim.
    // Points that coincide with a corner are excused, as an outline that touches itself would
    // otherwise block its own ears.
    return Turn(b - a, c - b) > 0.f && std::ranges::none_of(left, [&](int other) {
               const Vec2& p = outline[other];
               return p != a && p != b && p != c && Turn(b - a, p - a) >= 0.f && Turn(c - b, p - b) >= 0.f &&
                      Turn(a - c, p - c) >= 0.f;
           });
}

/// Most segments of an outline are nearest at one of their ends, which needs no division.
inline float SquaredDistanceToSegment(Vec2 point, Vec2 from, Vec2 to)
{
    const Vec2 edge = to - from;
    const float along = glm::dot(point - from, edge), whole = glm::dot(edge, edge);
    // The division is reached only when 0 < along < whole, so a segment of no length never divides
    // by zero.
    const Vec2 apart = along <= 0 ? point - from : along >= whole ? point - to : point - from - edge * (along / whole);
    return glm::dot(apart, apart);
}

} // namespace

Outline RectOutline(Vec2 min, Vec2 max)
{
    return {min, {max.x, min.y}, max, {min.x, max.y}};
}

Outline CircleOutline(float radius, int sides)
{
    Outline outline(sides);
    for (int i = 0; i < sides; ++i) {
        const float angle = 2.f * Pi * float(i) / float(sides);
        // Starts at the top and runs anticlockwise: four sides give (0, r), (-r, 0), (0, -r), (r,
        // 0).
        outline[i] = radius * Vec2(-std::sin(angle), std::cos(angle));
    }
    return outline;
}

Outline Anticlockwise(Outline outline)
{
    const auto same = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < SamePoint; };
    outline.erase(std::unique(outline.begin(), outline.end(), same), outline.end());
    // std::unique compares neighbours only, so a last point that repeats the first needs its own
    // check.
    if (outline.size() > 1 && same(outline.front(), outline.back()))
        outline.pop_back();

    float area = 0.f;
    // Sums twice the signed area as a fan from point 0; the parts that a concave outline counts
    // too much cancel out.
    for (size_t i = 1; i + 1 < outline.size(); ++i)
        area += Turn(outline[i] - outline[0], outline[i + 1] - outline[0]);
    if (area < 0.f)
        std::ranges::reverse(outline);
    return outline;
}

Outline Grown(const Outline& outline, float distance)
{
    constexpr float BluntestMitre = 0.5f; // keeps a sharp corner from growing a spike
    const size_t count = outline.size();
    Outline grown(count);
    for (size_t i = 0; i < count; ++i) {
        const Vec2 in = glm::normalize(outline[i] - outline[(i + count - 1) % count]);
        const Vec2 out = glm::normalize(outline[(i + 1) % count] - outline[i]);
        // The divisor makes both edges move by the full distance: at a right angle from (1, 0) to
        // (0, 1), `along` is (1, 1) and the corner moves by (1, -1) times the distance. The limit
        // takes hold where the outline turns by more than 120 degrees. Neighbouring points must
        // differ, or normalize has no direction to give.
        const Vec2 along = (in + out) / std::max(1.f + glm::dot(in, out), BluntestMitre);
        grown[i] = outline[i] + distance * Vec2(along.y, -along.x);
    }
    return grown;
}

std::vector<std::array<int, 3>> Triangulate(const Outline& outline)
{
    std::vector<int> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<std::array<int, 3>> triangles;
    // A whole round without an ear means that what is left has no area, or crosses itself.
    for (size_t at = 0, misses = 0; left.size() >= 3 && misses < left.size();) {
        const size_t count = left.size();
        at %= count;
        const std::array ear{left[(at + count - 1) % count], left[at], left[(at + 1) % count]};
        if (IsEar(outline, left, ear)) {
            triangles.push_back(ear);
            // `at` stays, since the next point has moved into its place; the remainder above wraps
            // it when the last one was cut.
            left.erase(left.begin() + std::ptrdiff_t(at));
            misses = 0;
        } else {
            ++at;
            ++misses;
        }
    }
    return triangles;
}

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to)
{
    return std::sqrt(SquaredDistanceToSegment(point, from, to));
}

float SignedDistance(std::span<const Vec2> outline, Vec2 point)
{
    float nearest = std::numeric_limits<float>::max(); // squared
    bool inside = false;
    for (size_t i = 0, before = outline.size() - 1; i < outline.size(); before = i++) {
        const Vec2 &a = outline[before], &b = outline[i];
        nearest = std::min(nearest, SquaredDistanceToSegment(point, a, b));
        // Each edge that a ray towards positive x crosses flips the answer. Comparing both ends in
        // the same way counts a shared corner once and skips level edges, whose division would be
        // by zero.
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y))
            inside = !inside;
    }
    return inside ? -std::sqrt(nearest) : std::sqrt(nearest);
}

} // namespace tide
