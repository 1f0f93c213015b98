/*
 * Turns a list of corners into spline points in two passes, measuring first and drawing
 * afterwards. MeasureBends finds how far from its corner each arc has to start, and shrinks
 * neighbours that compete for a leg. RoundedRoute then walks the corners with a Pen, which draws
 * the line up to an arc and then the arc itself. The order matters, since an arc's final radius is
 * settled only when both its legs have been shared out. ReadRoute feeds all this from a tag, by
 * way of the parser.
 */
#include "engine/animation/RoundedRoute.h"

#include "engine/core/Log.h"
#include "engine/templates/Element.h"
#include "engine/templates/Words.h"

#include <algorithm>
#include <cmath>

namespace tide {
namespace {

constexpr float SamePlace = 1e-3f; // units
constexpr float NoTurn = 1e-3f;    // radians

/// How one corner is cut. The ends of an open route have no turn and no reach.
struct Bend {
    Vec3 in{0}, out{0}; // unit directions of the legs
    float turn = 0;     // radians
    float reach = 0;    // from the corner to either end of the arc
};

/// Collects control points, one line or arc after another.
class Pen {
public:
    explicit Pen(Vec3 start) : points{{start, start, start}} {}

    void LineTo(Vec3 end)
    {
        // Handles at the thirds make the parameter advance evenly along the line.
        const Vec3 start = points.back().position;
        CurveTo(glm::mix(start, end, 1.f / 3), glm::mix(start, end, 2.f / 3), end);
    }

    void CurveTo(Vec3 handleOut, Vec3 handleIn, Vec3 end)
    {
        // Two arcs that use up a leg leave no line between them. Skipping it keeps segments
        // without length or direction out of the spline.
        if (glm::distance(points.back().position, end) < SamePlace)
            return;
        points.back().handleOut = handleOut;
        points.push_back({end, handleIn, end});
    }

    std::vector<SplinePoint> points;
};

std::vector<Bend> MeasureBends(std::span<const RouteCorner> corners, bool closed)
{
    const size_t count = corners.size();
    std::vector<Bend> bends(count);
    for (size_t i = closed ? 0 : 1; i < (closed ? count : count - 1); ++i) {
        Bend& bend = bends[i];
        bend.in = Normalised(corners[i].position - corners[(i + count - 1) % count].position);
        bend.out = Normalised(corners[(i + 1) % count].position - corners[i].position);
        // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN.
        bend.turn = std::acos(std::clamp(glm::dot(bend.in, bend.out), -1.f, 1.f));
        // A corner that goes straight on keeps a reach of 0 and gets no arc. A turn of 90 degrees
        // with radius 2 reaches 2 units. On a full reversal tan can come out huge and negative,
        // hence the abs; the sharing below cuts such a reach down.
        if (bend.turn > NoTurn)
            bend.reach = corners[i].radius * std::abs(std::tan(bend.turn / 2));
    }

    // Two arcs that want more than the leg between them share it in proportion.
    for (size_t i = 0; i < (closed ? count : count - 1); ++i) {
        const size_t next = (i + 1) % count;
        const float leg = glm::distance(corners[i].position, corners[next].position);
        // Reaches of 6 and 4 on a leg of 5 become 3 and 2. Reaches only shrink here, so a leg
        // handled earlier still has room when its neighbour is cut again.
        if (const float wanted = bends[i].reach + bends[next].reach; wanted > leg) {
            bends[i].reach *= leg / wanted;
            bends[next].reach *= leg / wanted;
        }
    }
    return bends;
}

} // namespace

Spline RoundedRoute(std::span<const RouteCorner> corners, bool closed)
{
    if (corners.empty())
        return {};

    const std::vector<Bend> bends = MeasureBends(corners, closed);
    // A closed route starts where its first corner's arc ends, and one extra step returns to draw
    // that arc last. An open route has no reach here and starts on the corner.
    Pen pen(corners[0].position + bends[0].out * bends[0].reach);
    for (size_t step = 1; step < corners.size() + (closed ? 1 : 0); ++step) {
        const Bend& bend = bends[step % corners.size()];
        const Vec3 corner = corners[step % corners.size()].position;
        const Vec3 entry = corner - bend.in * bend.reach;
        const Vec3 exit = corner + bend.out * bend.reach;
        pen.LineTo(entry);
        if (bend.reach > 0) {
            // Worked back from the reach, which may have been cut below what the corner asked for.
            const float radius = bend.reach / std::abs(std::tan(bend.turn / 2));
            // The usual cubic approximation of a circular arc: at 90 degrees a handle is about
            // 0.552 radii long.
            const float handle = 4.f / 3 * std::tan(bend.turn / 4) * radius;
            pen.CurveTo(entry + bend.in * handle, exit - bend.out * handle, exit);
        }
    }
    return Spline(pen.points);
}

std::vector<RouteCorner> ParseRouteCorners(std::string_view text, float radius)
{
    std::vector<RouteCorner> corners;
    for (const std::string_view item : Words::Split(text, ",;")) {
        const std::vector<std::string_view> words = Words::Split(item);
        // Testing each word here is what lets `number` dereference its result below.
        if (words.size() < 3 || words.size() > 4 ||
            !std::ranges::all_of(words, [](auto w) { return !!Words::Number(w); }))
            Fail("a route's corner is \"x y z\" or \"x y z radius\", not \"{}\"", item);
        const auto number = [&](size_t index) { return float(*Words::Number(words[index])); };
        corners.push_back({{number(0), number(1), number(2)}, words.size() == 4 ? number(3) : radius});
    }
    return corners;
}

Spline ReadRoute(const Element& element)
{
    const std::string& text = element.Text("points");
    const float radius = element.Float("radius", 0);
    std::vector<RouteCorner> corners;
    try {
        corners = ParseRouteCorners(text, radius);
    } catch (const Error& error) {
        element.Fail(error.what());
    }
    if (corners.size() < 2)
        element.Fail("a route needs two corners at least");
    return RoundedRoute(corners, element.Bool("closed"));
}

} // namespace tide
