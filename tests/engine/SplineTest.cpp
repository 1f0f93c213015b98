/*
 * Measures splines by their length and by the points found along them. Route parses a string of
 * corners and rounds them into a spline, while the later tests build splines from points with
 * handles. The expected lengths follow from the straight legs and circular arcs, and the remaining
 * cases cover closed rings, malformed text, positions beyond either end and splines with no length
 * at all.
 */
#include "engine/animation/RoundedRoute.h"

#include <gtest/gtest.h>

namespace tide {
namespace {

Spline Route(std::string_view corners, float radius, bool closed = false)
{
    return RoundedRoute(ParseRouteCorners(corners, radius), closed);
}

TEST(RoundedRoute, HasTheLengthOfItsLegsAndArcs)
{
    // In the second route the legs add up to 152.5. Each of its four right angles replaces 2 * 10
    // of leg with an arc of 15.71, which leaves 135.3. A fourth number in a corner is a radius for
    // that corner alone, used in place of the common one.
    const struct {
        const char* corners;
        float radius, length;
    } cases[] = {
        {"106 2.6 129, 106 2.6 97", 0, 32},
        {"-2 0 128, -2 0 150, -34 0 150, -34 0 94, -13.5 0 94, -13.5 0 72", 10, 135.3f},
        {"-127 3 98, -127 3 186, 20 3 186, 20 5 156, 20 5 152 2, 20 0 148", 8, 268.5f},
        {"18 -3.7 -35, 18 -3.7 -23, 18 11.5 0, 18 13.5 17, 18 10 23", 5, 63.4f},
        {"124 -3.7 -250, 124 -3.7 -24.3, 176.2 -3.7 0 130, 205.1 -3.7 0", 45, 305},
        {"-101 9.4 144, -101 22 112, -130 50 60, -400 70 -20", 30, 380.7f},
        {"0 0 0, 10 0 0, 10 0 10", 500, 15.71f}, // no room: tightened to a radius of 10
        {"0 0 0, 5 0 0, 5 0 0, 9 0 0", 3, 9},    // a corner given twice
        {"0 0 0, 10 0 0, 0 0 0", 0, 20},
    };
    for (const auto& route : cases)
        EXPECT_NEAR(Route(route.corners, route.radius).Length(), route.length, 0.06f) << route.corners;
}

TEST(RoundedRoute, ClosesIntoARing)
{
    const Spline ring = Route("0 0 0, 20 0 0, 20 0 20, 0 0 20", 10, true);
    // With a radius of half the side no straight part is left, and the square becomes a circle of
    // circumference 2 * pi * 10.
    EXPECT_NEAR(ring.Length(), 62.84f, 0.02f);
    EXPECT_LT(glm::distance(ring.AtPercent(0).position, ring.AtPercent(1).position), 1e-3f);
}

TEST(RoundedRoute, RejectsMalformedCorners)
{
    EXPECT_THROW(Route("0 0, 1 1", 0), std::runtime_error);
    EXPECT_THROW(Route("0 0 0, 1 1 far", 0), std::runtime_error);
}

TEST(Spline, IsTravelledAtConstantSpeedAndStopsAtItsEnds)
{
    const SplinePoint points[] = {SplinePoint::Smooth({0, 0, 0}, {0, 0, -3}),
                                  SplinePoint::Smooth({20, 0, 30}, {8, 0, 30}),
                                  SplinePoint::Smooth({40, 0, 30}, {37, 0, 30})};
    const Spline spline(points);
    // Neighbouring samples are compared by their straight distance, which is slightly shorter than
    // the curve between them; the tolerance has to cover that as well.
    for (float distance = 0; distance + 1 < spline.Length(); distance += 1)
        EXPECT_NEAR(glm::distance(spline.AtDistance(distance).position, spline.AtDistance(distance + 1).position), 1,
                    0.1f);

    EXPECT_EQ(spline.AtDistance(-5).position, points[0].position);
    EXPECT_EQ(spline.AtDistance(1000).position, points[2].position);
    // The last handle lies at 37 and the last point at 40, so the spline arrives along x. Rotation
    // turns the z axis into that direction.
    EXPECT_LT(glm::distance(spline.AtPercent(1).Rotation() * Vec3(0, 0, 1), Vec3(1, 0, 0)), 1e-4f);
}

TEST(Spline, WithoutALengthStandsStill)
{
    const SplinePoint point{{1, 2, 3}, {1, 2, 3}, {1, 2, 3}};
    // One point makes no segment, and two equal ones make a segment of length 0. Neither has a
    // direction, so forward falls back to the z axis.
    for (const size_t count : {1, 2}) {
        const Spline spline{std::vector(count, point)};
        EXPECT_EQ(spline.AtDistance(4).position, point.position);
        EXPECT_EQ(spline.AtDistance(4).forward, Vec3(0, 0, 1));
    }
    EXPECT_EQ(Spline().AtPercent(0.5f).position, Vec3(0));
}

} // namespace
} // namespace tide
