/*
 * Sets a copy of the cross-section at each point of the line, then joins neighbouring copies with
 * quads. Point numbers follow from joint and section index, so the first loop must add points in
 * exactly that order.
 */
#include "engine/geometry/Strip.h"

#include <algorithm>

namespace tide {
namespace {

/// One unit to the right of a leg, and level.
Vec3 RightOf(const Vec3& leg)
{
    const Vec2 level(leg.z, -leg.x);
    // A vertical leg has no level right, so it gets +x.
    return glm::length(level) > 1e-6f ? OnGround(glm::normalize(level)) : Vec3(1.f, 0.f, 0.f);
}

/// The right of both legs at a joint, lengthened so that the strip keeps its width round the corner.
Vec3 Mitre(const Vec3& in, const Vec3& out)
{
    const Vec3 before = RightOf(in), after = RightOf(out);
    // A right-angled turn gives length 1.41, which keeps both legs at full width. The floor of 0.5
    // holds the length to 2 at most and avoids dividing by 0 on a U-turn.
    return (before + after) / std::max(1.f + glm::dot(before, after), 0.5f);
}

} // namespace

Shape StripShape(std::span<const Vec3> line, const Outline& profile, bool solid)
{
    Shape shape;
    if (line.size() < 2)
        return shape;
    const Outline section = solid ? Anticlockwise(profile) : profile;
    const int around = int(section.size()), legs = int(line.size()) - 1;
    const bool ring = glm::distance(line.front(), line.back()) < 1e-3f;
    const Vec3 up(0.f, 1.f, 0.f);
    const auto leg = [&](int i) {
        // A ring wraps, so its first and last joints get the same mitre; an open line repeats its
        // end leg and is cut square.
        i = ring ? (i + legs) % legs : std::clamp(i, 0, legs - 1);
        return line[i + 1] - line[i];
    };

    float travelled = 0.f;
    // A ring also gets points at its last joint, so that `travelled` runs on to the full length
    // there.
    for (int joint = 0; joint <= legs; ++joint) {
        const Vec3 right = Mitre(leg(joint - 1), leg(joint));
        for (const Vec2& point : section)
            shape.AddPoint(line[joint] + right * point.x + up * point.y, travelled);
        travelled += glm::length(leg(joint));
    }

    for (int joint = 0; joint < legs; ++joint)
        for (int i = 0; i < (solid ? around : around - 1); ++i) {
            const int next = (i + 1) % around, here = joint * around, ahead = here + around;
            const Vec2 edge = section[next] - section[i];
            const bool steep = std::abs(edge.y) > std::abs(edge.x);
            const Vec3 outwards = RightOf(leg(joint)) * edge.y - up * edge.x;
            const std::array corners{here + i, here + next, ahead + next, ahead + i};
            // A level sheet faces only up; other sheets get a second face for the back.
            const bool levelSheet = !solid && edge.y == 0.f;
            shape.AddFace(corners, levelSheet ? up : outwards, steep);
            if (!solid && !levelSheet)
                shape.AddFace(corners, -outwards, steep);
        }

    if (solid && !ring)
        for (const auto& [a, b, c] : Triangulate(section)) {
            const int end = legs * around;
            shape.AddFace({a, b, c}, -leg(0), true);
            shape.AddFace({end + a, end + b, end + c}, leg(legs), true);
        }
    return shape;
}

} // namespace tide
