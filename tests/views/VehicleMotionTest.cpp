/*
 * Steps the running game frame by frame and watches the vehicles for jumps, collisions and loads
 * that do not match the simulation. The tests keep the last pose of each vehicle and hold the
 * largest change between two frames against a limit. They therefore advance the game by one frame
 * between looks, as a longer step would make an ordinary drive look like a jump.
 */
#include "engine/core/Time.h"
#include "simulation/trucks/CarStates.h"
#include "support/GameTest.h"
#include "views/scene/FactoryViewMgr.h"

#include <map>

namespace tide {
namespace {

constexpr float Frame = 1.f / 30;

class VehicleMotionTest : public GameTest {
protected:
    static FactoryView& SceneOnScreen() { return FactoryViewMgr::Instance().RequireCurrent(); }

    /// The garbage truck is taken as three balls in a row.
    static bool Touches(const SceneObject& bigTruck, const SceneObject& truck)
    {
        // The balls overlap and cover 15 units of the truck's length. Clamping a ball's centre to
        // the box gives the nearest point of the box: a centre at x = 23, level with the middle,
        // is 2 from the side at 21 and touches, one at 24.5 is 3.5 away and does not. The box
        // keeps to the world's axes and does not turn with the big truck.
        constexpr float Radius = 3;
        const Vec3 halfSize(21, 9, 4.7f);
        return std::ranges::any_of(std::array{-4.5f, 0.f, 4.5f}, [&](float along) {
            const Vec3 ball = truck.Position() + truck.Forward() * along - bigTruck.Position();
            return glm::distance(ball, glm::clamp(ball, -halfSize, halfSize)) < Radius;
        });
    }
};

// The truck's skip follows the simulation's clock and the tipper's follows its clips, so the two can drift apart.
TEST_F(VehicleMotionTest, TheTipperTakesTheSkipAndPutsItBackWithoutAJump)
{
    StartPlaying();
    Raise(LVProfitType::TranslatorNum, 1);
    const GarbageCarView& truck = **SceneOnScreen().garbageCarViewCTR.GarbageCarViews.begin();
    const SceneObject& skip = truck.ItemGo->At("truck/Container");
    const SceneObject& box = SceneOnScreen().TranslateContener;

    // Stops at the very frame in which the skip vanishes, so the positions compared are those of
    // the exchange.
    ASSERT_TRUE(game.RunUntil([&] { return !skip.IsShown(); }, 200, Frame));
    EXPECT_TRUE(box.IsShown());
    EXPECT_LT(glm::distance(box.Position(), skip.Position()), 0.15f);
    EXPECT_EQ(box.ChildCount(), CallGarbage::GarbageViewNum);

    // Either event ends the wait. Should the box vanish a frame before the skip is back, the next
    // check fails, so a gap with neither on screen is caught.
    ASSERT_TRUE(game.RunUntil([&] { return skip.IsShown() || !box.IsShown(); }, 10, Frame));
    EXPECT_TRUE(skip.IsShown());
    EXPECT_LT(glm::distance(box.Position(), skip.Position()), 0.15f);
    EXPECT_EQ(box.ChildCount(), 0);
}

TEST_F(VehicleMotionTest, GarbageTrucksLetTheBigTrucksPassAndCatchUpWithoutAJump)
{
    constexpr int Departures = 40;
    constexpr float Interval = 9.3f; // seconds; out of step with the garbage trucks' round
    StartPlaying();
    UpgradeFully();
    game.Run(1, Frame);
    FactoryView& scene = SceneOnScreen();
    std::map<const GarbageCarView*, Vec3> lastPlaces;
    float longestStep = 0;
    int framesInContact = 0;

    for (int departure = 0; departure < Departures; ++departure) {
        scene.bigCarViewCTR.StartSwitchMove(departure % 4 == 0);
        const std::vector<SceneObject*> bigTrucks = playtest::Find("BigTruck_*");
        for (float time = 0; time < Interval; time += Frame) {
            game.Run(Frame, Frame);
            for (const GarbageCarView* view : scene.garbageCarViewCTR.GarbageCarViews) {
                const Vec3 place = view->ItemGo->Position();
                // The first sight of a truck stores its present place, which makes its first step
                // 0; after that the stored place is the one from the frame before.
                Vec3& last = lastPlaces.try_emplace(view, place).first->second;
                longestStep = std::max(longestStep, glm::distance(std::exchange(last, place), place));
                for (const SceneObject* big : bigTrucks)
                    framesInContact += big->IsShown() && Touches(*big, *view->ItemGo) ? 1 : 0;
            }
        }
    }
    EXPECT_EQ(framesInContact, 0);
    EXPECT_LT(longestStep, 2) << "three times a frame's drive";
}

TEST_F(VehicleMotionTest, ForkliftsNeitherJumpNorFlipAndShowAllThatTheyCarry)
{
    StartPlaying();
    UpgradeFully();
    game.Run(1, Frame);
    const auto& forklifts = SceneOnScreen().productCarViewCTR.ProductCarViews;
    std::map<const ProductCarView*, std::pair<Vec3, Vec3>> lastPoses;
    // The dot product of two unit directions is 1 for no turn and falls as the angle grows, so the
    // smallest one seen belongs to the sharpest turn.
    float longestStep = 0, sharpestTurn = 1;
    int loadsSeen = 0;

    // The game advances in the loop's own step, after the body, so the first pass only records the
    // starting poses.
    for (const double end = Time::Now() + 150; Time::Now() < end; game.Run(Frame, Frame)) {
        for (const ProductCarView* view : forklifts) {
            const SceneObject& model = *view->ItemGo;
            if (const auto last = lastPoses.find(view); last != lastPoses.end()) {
                longestStep = std::max(longestStep, glm::distance(last->second.first, model.Position()));
                sharpestTurn = std::min(sharpestTurn, glm::dot(last->second.second, model.Forward()));
            }
            lastPoses[view] = {model.Position(), model.Forward()};

            const SceneObject& carriage = model.At("Car/forks/carriage");
            if (carriage.IsShown() && view->carInfo->Process > 0) {
                ++loadsSeen;
                ASSERT_EQ(std::ranges::count_if(carriage.Child(0).Children(), &SceneObject::IsShown),
                          view->carInfo->CarryNum);
            }
        }
    }
    // Without a single load seen, the count of carried items above would never have been checked.
    EXPECT_GT(loadsSeen, 0);
    EXPECT_LT(longestStep, 1.2f) << "at 12 units a second, a frame's drive is 0.4";
    // The cosine of 40 degrees is about 0.77, so a turn within one frame must stay below that
    // angle; a flip would give -1.
    EXPECT_GT(sharpestTurn, std::cos(40 * DegToRad));
}

} // namespace
} // namespace tide
