/*
 * Reads outlines and routes from the attributes of an element. An outline is read plain, put
 * through Anticlockwise, grown if asked and then rounded; a route comes from "points" or, without
 * them, from the rounded rim of such an outline. ReadLine cuts a stretch out of that route and
 * thins it to a list of points. Bad input is reported through the element's Fail.
 */
#include "engine/geometry/Layouts.h"

#include "engine/animation/RoundedRoute.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <utility>

namespace tide {
namespace {

constexpr int StepsPerCorner = 4; // of an outline
constexpr int StepsPerBend = 12;  // of a route
constexpr int MostSides = 128;

Spline RoundOutline(const Outline& outline, float radius)
{
    std::vector<RouteCorner> corners;
    for (const Vec2& point : outline)
        corners.push_back({OnGround(point), radius});
    return RoundedRoute(corners, true);
}

Outline ReadPlainOutline(const Element& element)
{
    // The first attribute present decides, in the order rect, size, r, outline; the others are
    // then ignored.
    if (element.Has("rect")) {
        const Outline corners = ReadPairs(element, "rect", 2);
        return RectOutline(corners[0], corners[1]);
    }
    // Centred on the origin: a size of 4 by 2 gives the corners (-2, -1) and (2, 1).
    if (element.Has("size"))
        return RectOutline(element.Vector2("size") * -0.5f, element.Vector2("size") * 0.5f);
    if (element.Has("r"))
        return CircleOutline(element.Float("r"), ReadSides(element, 16));
    return ReadPairs(element, "outline", 3);
}

Outline ReadSharpOutline(const Element& element)
{
    // The winding is settled before Grown sees the points, and "grow" applies before any rounding
    // by the callers.
    const Outline outline = Anticlockwise(ReadPlainOutline(element));
    if (outline.size() < 3)
        element.Fail("the outline has no area");
    return element.Has("grow") ? Grown(outline, element.Float("grow")) : outline;
}

} // namespace

Outline ReadPairs(const Element& element, std::string_view name, size_t least)
{
    const std::vector<float> numbers = element.Floats(name);
    // With `least` at 2, five numbers fail as odd and two as too few.
    if (numbers.size() % 2 != 0 || numbers.size() < 2 * least)
        element.Fail(fmt::format("{} takes at least {} pairs of numbers", name, least));
    Outline points;
    for (size_t i = 0; i < numbers.size(); i += 2)
        points.emplace_back(numbers[i], numbers[i + 1]);
    return points;
}

int ReadSides(const Element& element, int fallback)
{
    const int sides = element.Int("sides", fallback);
    if (sides < 3 || sides > MostSides)
        element.Fail(fmt::format("sides must be from 3 to {}", MostSides));
    return sides;
}

Outline ReadOutline(const Element& element)
{
    Outline outline = ReadSharpOutline(element);
    if (const float radius = element.Float("radius", 0); radius > 0) {
        // The exchange hands over the sharp corners and leaves `outline` empty, ready for the
        // rounded points. A radius of zero or less skips this and keeps the corners sharp.
        const Spline rim = RoundOutline(std::exchange(outline, {}), radius);
        // The outline lies on the ground, so the y of each position is dropped and z becomes the
        // second coordinate.
        for (const SplineSample& sample : rim.Outline(StepsPerCorner))
            outline.emplace_back(sample.position.x, sample.position.z);
        outline = Anticlockwise(std::move(outline));
    }
    return outline;
}

Spline ReadRouteOrRim(const Element& element)
{
    Spline route = element.Has("points") ? ReadRoute(element)
                                         : RoundOutline(ReadSharpOutline(element), element.Float("radius", 0));
    if (route.Length() <= 0)
        element.Fail("the route has no length");
    return route;
}

Vec2 ReadStretch(const Element& element, const Spline& route)
{
    // A negative distance counts back from the end, and the result is held within the route. On a
    // route 10 long, -2 gives 8, -12 gives 0 and 15 gives 10.
    const auto distance = [&](std::string_view name, float fallback) {
        const float given = element.Float(name, fallback);
        return std::clamp(given < 0 ? route.Length() + given : given, 0.f, route.Length());
    };
    return {distance("from", 0), distance("to", route.Length())};
}

std::vector<Vec3> ReadLine(const Element& element)
{
    // Bend points no further than this from the last point kept, or from the end, are left out, so
    // they add no tiny legs.
    constexpr float ShortestLeg = 0.05f;
    const Spline route = ReadRouteOrRim(element);
    const Vec2 stretch = ReadStretch(element, route);
    const std::vector<SplineSample> samples = route.Outline(StepsPerBend);
    const Vec3 end = route.AtDistance(stretch[1]).position;

    std::vector line{route.AtDistance(stretch[0]).position};
    float travelled = 0;
    // Leaves out the first and last sample, as the ends of the line come from AtDistance. Writing
    // i + 1 keeps the unsigned test right for an empty list too.
    for (size_t i = 1; i + 1 < samples.size(); ++i) {
        const Vec3 point = samples[i].position;
        travelled += glm::distance(samples[i - 1].position, point);
        // `travelled` adds up the straight steps between samples, including those left out, so it
        // measures from the start of the route and not of the stretch.
        if (travelled > stretch[0] && travelled < stretch[1] && glm::distance(point, line.back()) > ShortestLeg &&
            glm::distance(point, end) > ShortestLeg)
            line.push_back(point);
    }
    // Added without a distance check, so the line has at least two points, which coincide when
    // "from" and "to" are equal.
    line.push_back(end);
    return line;
}

} // namespace tide
