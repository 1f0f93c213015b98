// The harbour's clips are timed by hand against the simulation and against the places where things land.
#include "engine/geometry/MeshRenderer.h"
#include "support/EngineTest.h"
#include "support/GameTest.h"
#include "views/common/ModelParts.h"

namespace tide {
namespace {

// Full-rate frames matter here, since pieces and containers are compared at the very frame in
// which they change hands.
constexpr float Frame = 1.f / 60;

using HarbourMotionTest = GameTest;

Colour PaintOf(const SceneObject& container)
{
    return container.Require<MeshRenderer>().tint;
}

// For each of the three lines, follows one piece from the grab to the bin. The grab must happen at
// least 1 unit below sea level, and the last place seen in flight must lie inside the box.
TEST_F(HarbourMotionTest, ClawsTakeTheirPiecesUnderWaterAndThrowThemIntoTheBin)
{
    constexpr float SeaLevel = -3.7f;
    StartPlaying();
    Raise(LVProfitType::LiftUnlock, 1);
    Raise(LVProfitType::LiftCap, 20);
    game.Run(1);
    const SceneObject& lift = playtest::Require("machine05");
    const SceneObject& bin = lift.At("Dummy029/M05/box01");
    const Vec3 corner = bin.At("LeftBottom").Position();

    for (const char* name : {"line01", "line02", "line03"}) {
        SCOPED_TRACE(name);
        const SceneObject& track = lift.At(name);
        const SceneObject& claw = track.At("m05_t");
        // A piece may already hang on the claw as its last child, and it is then left out of the
        // count: 3 children with a piece give 2 for the empty claw.
        const int emptyClaw =
            claw.ChildCount() - static_cast<int>(claw.Children().back()->Name().starts_with("garbage"));
        // Waits for an empty claw first, so that the piece found next is seen from the moment it
        // is taken.
        ASSERT_TRUE(game.RunUntil([&] { return claw.ChildCount() == emptyClaw; }, 8, Frame));
        ASSERT_TRUE(game.RunUntil([&] { return claw.ChildCount() > emptyClaw; }, 8, Frame));
        const SceneObject& piece = *claw.Children().back();
        EXPECT_LT(piece.Position().y, SeaLevel - 1);

        // Updated every frame while the piece flies under the track, so it ends as the last
        // position before the piece was hidden or handed on.
        Vec3 landing = piece.Position();
        ASSERT_TRUE(game.RunUntil([&] { return piece.Parent() == &track; }, 8, Frame));
        for (; piece.Parent() == &track && piece.IsShown(); game.Run(Frame))
            landing = piece.Position();
        for (const char* end : {"LeftBottom (1)", "LeftBottom (2)", "LeftBottom (3)"}) {
            // Projects the landing point onto each edge from the corner: 0 is the corner and 1 the
            // far end, so 0.5 give or take 0.5 means inside. On an edge of length 4, a point 3
            // along gives 12 / 16 = 0.75.
            const Vec3 edge = bin.At(end).Position() - corner;
            EXPECT_NEAR(glm::dot(landing - corner, edge) / glm::dot(edge, edge), 0.5f, 0.5f) << end;
        }
    }
}

TEST_F(HarbourMotionTest, AContainerKeepsItsPlaceAndPaintFromPadToCraneToShipWhichClearsTheQuay)
{
    StartPlaying();
    UpgradeFully();
    OrderInfo& order = Factory().orderInfo;
    order.RandomOrder();
    order.AcceptOrder();
    const SceneObject& dock = playtest::Require("OrderView_*");
    const SceneObject& load = Descendant(dock, "load");
    const SceneObject& ship = dock.At("Vehicle_ContainerShip");

    for (int container = 0; container < 2; ++container) {
        ASSERT_TRUE(game.RunUntil([&] { return load.IsShown(); }, 400, Frame));
        // The load's x tells which of the two pads it was lifted from, with 171 as the dividing
        // line.
        const SceneObject& pile = dock.At(load.Position().x < 171 ? "Prop_Container_2" : "Prop_Container_1");
        EXPECT_TRUE(pile.IsShown());
        EXPECT_THAT(load.Position(), IsNear(pile.Position(), 0.05f));
        EXPECT_EQ(PaintOf(load), PaintOf(pile));

        // When the load disappears, the ship's newest child must stand in the same place with the
        // same paint, so that the change of object cannot be seen.
        ASSERT_TRUE(game.RunUntil([&] { return !load.IsShown(); }, 10, Frame));
        EXPECT_THAT(ship.Children().back()->Position(), IsNear(load.Position(), 0.05f));
        EXPECT_EQ(PaintOf(*ship.Children().back()), PaintOf(load));
    }

    constexpr float QuayZ = 13;
    const Vec3 landwardQuarter(-10, 0, 32);
    ASSERT_TRUE(game.RunUntil([&] { return order.State() == OrderState::Done; }, order.TargetTime(), 0.05f));
    order.GetReward();
    // The condition is tested frame by frame for 8 seconds, and expecting false means that it
    // never held. The point is given in the ship's own space, so ToWorld takes in the ship's
    // turning as well as its movement.
    EXPECT_FALSE(game.RunUntil([&] { return ship.ToWorld(landwardQuarter).z > QuayZ; }, 8, Frame));
}

} // namespace
} // namespace tide
