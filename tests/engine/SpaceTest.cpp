/*
 * Checks how the engine answers questions about space: what a ray meets first, which way leads
 * across a grid, and what the PathFinder component reports. The grid tests call PathGrid directly
 * on the forklift yard and then smooth the result, while the component test goes through a
 * request, a frame and a callback. The component answers from the obstacles of its last Scan, so a
 * change to the scene counts only after the next one.
 */
#include "engine/navigation/PathFinder.h"
#include "engine/physics/Collider.h"
#include "support/EngineTest.h"
#include "support/ForkliftYard.h"

namespace tide {
namespace {

using SpaceTest = EngineTest;

// A path with fewer than two points has length 0.
float LengthOf(const std::vector<Vec3>& path)
{
    float length = 0;
    for (size_t i = 1; i < path.size(); ++i)
        length += glm::distance(path[i - 1], path[i]);
    return length;
}

TEST_F(SpaceTest, RayHitsTheNearestShownCollider)
{
    SceneObject& scene = Instantiate(R"(
        <object>
          <object name="far"><collider rect="-5 20 5 30" height="4"/></object>
          <object name="near" at="0 0 10" rot="90" scale="2"><collider size="3 2 1" at="0 1 0"/></object>
          <obstacle size="9"  at="0 0 5"/>
        </object>)");
    const Ray ray{{0, 1, 0}, Axis::Forward};
    EXPECT_EQ(Physics::Raycast(ray).value().object->Name(), "near");
    // Scaled by 2, the near box measures 6 by 4 by 2, and the quarter turn lays its long side
    // along the ray. It reaches from 7 to 13 in depth, but only 1 to each side, which is why the
    // ray at 1.5 passes it. The obstacle at 5 is no collider and does not stop the ray.
    EXPECT_THAT(Physics::Raycast(ray).value().point, IsNear(Vec3(0, 1, 7), 1e-4f));
    EXPECT_EQ(Physics::Raycast({{1.5f, 1, 0}, Axis::Forward}).value().object->Name(), "far");
    EXPECT_FALSE(Physics::Raycast({{0, 1, 0}, -Axis::Forward}));
    EXPECT_FALSE(Physics::Raycast({{0, 5, 0}, Axis::Forward}));

    // No frame runs in between: the hidden collider must be out of the way at once, which leaves
    // the front of the far one at 20.
    scene.At("near").SetActive(false);
    EXPECT_EQ(Physics::Raycast(ray).value().distance, 20);
}

TEST(PathGrid, EveryLegOfTheYardIsClearShortAndEvenlyDivided)
{
    PathGrid yard = ForkliftYard();
    const PathGrid withLeeway = ForkliftYard(1); // a taut leg may graze the corner of a cell
    const Vec3 stops[] = {{72, 0, 98},  {97, 0, 93},  {123, 0, 93}, {158, 0, 84.5f}, {210, 0, 84.5f},
                          {240, 0, 92}, {160, 0, 44}, {184, 0, 44}, {72, 0, 68},     {230, 0, 66}};
    for (const Vec3& start : stops)
        for (const Vec3& goal : stops) {
            if (start == goal)
                continue;
            SCOPED_TRACE(fmt::format("from {} {} to {} {}", start.x, start.z, goal.x, goal.z));
            const std::vector<Vec3> path = PathSmoother().Apply(yard.FindPath(start, goal), yard);
            ASSERT_GE(path.size(), 2u);
            EXPECT_EQ(path.front(), start);
            EXPECT_EQ(path.back(), goal);
            // The detour allowed is a tenth of the direct distance plus 8, so stops 100 apart may
            // be joined by a path shorter than 118.
            EXPECT_LT(LengthOf(path), glm::distance(start, goal) * 1.1f + 8);
            for (size_t i = 1; i < path.size(); ++i) {
                // Points must be more than 3 and at most 10 apart; the extra 0.001 takes up
                // rounding.
                EXPECT_THAT(glm::distance(path[i - 1], path[i]), testing::AllOf(testing::Gt(3), testing::Le(10.001f)));
                EXPECT_TRUE(withLeeway.IsClear(path[i - 1], path[i]));
            }
        }
}

TEST(PathGrid, ReachesEndsThatAreBlockedOrOffTheGrid)
{
    const Vec3 start{106, 0, 88}, goal{170, 0, 30};
    const std::vector<Vec3> path = ForkliftYard().FindPath(start, goal);
    ASSERT_GE(path.size(), 2u);
    EXPECT_EQ(path.front(), start);
    EXPECT_EQ(path.back(), goal);
}

TEST_F(SpaceTest, PathFinderAnswersLaterFromItsLastScan)
{
    SceneObject& yard = Instantiate(R"(
        <object>
          <pathGrid rect="0 0 40 20" clearance="2"/>
          <object name="wall"><obstacle rect="19 1 21 19"/></object>
        </object>)");
    PathFinder& finder = yard.Require<PathFinder>();
    // The callback writes to a local variable, so the frame that delivers the answer has to run
    // before this returns. The answer must not arrive inside StartPath itself, and value() throws
    // if it has not come after one frame.
    const auto ask = [&] {
        std::optional<PathResult> answer;
        finder.StartPath({2, 0, 10}, {38, 0, 10}, [&](const PathResult& result) { answer = result; });
        EXPECT_FALSE(answer);
        RunFrames(1);
        return answer.value();
    };

    finder.Scan();
    yard.At("wall").SetActive(false);
    EXPECT_TRUE(ask().error); // the gaps beside the wall are narrower than the clearance

    // Only now does the finder learn that the wall is gone, and the straight way from 2 to 38 is
    // 36 long.
    finder.Scan();
    EXPECT_FLOAT_EQ(LengthOf(ask().points), 36);
}

} // namespace
} // namespace tide
