// Forklifts on screen, and the routes, paths and slots that vehicles rely on.
#include "framework/bus/Send.h"
#include "simulation/currency/ProductIncomeMgr.h"
#include "simulation/routes/AstarMgr.h"
#include "simulation/routes/LineMgr.h"
#include "simulation/routes/PosMgr.h"
#include "support/SimulationTest.h"

namespace tide {
namespace {

using enum ProductCarState::BaseStateEnum;
using testing::ElementsAre;

class Forklift : public SimulationTest {
protected:
    Forklift()
    {
        Start();
        ShowScene();
    }

    static ProductCarInfo& First() { return Factory().productCarCTR.ProductCars.front(); }
    static FloorInfo& Floor(int id) { return Factory().floorDic.at(id); }
    // Plays until the first forklift is in the given state and returns its live spline, not a
    // copy. The next leg overwrites it, so check one leg before asking for the next.
    static const Spline& LegOf(ProductCarState::BaseStateEnum state)
    {
        PlayUntil([&] { return First().State() == state; });
        return First().spline;
    }
};

TEST_F(Forklift, DrivesRoundObstaclesFromItsSpotToASaleAndHome)
{
    const Vec3 spot = PosMgr::Instance().packCarPos.CarPos[0]->Position();
    const int& payments = CountMessages(SendType::CarEarnCoin);
    // Products on a floor are what sets a waiting forklift off.
    Floor(3).Store = 3;

    const Spline& out = LegOf(GoToFloor);
    EXPECT_THAT(out.AtPercent(0).position, IsNear(spot, 0.01f));
    EXPECT_THAT(out.AtPercent(1).position, IsNear(Vec3(158, 0, 84.5f), 0.01f));
    EXPECT_THAT(out.AtPercent(1).forward, IsNear(Axis::Forward, 0.01f));
    // The floor is reserved while a forklift is on its way to it, and free again once the load is
    // on board and the delivery begins.
    EXPECT_TRUE(Floor(3).Lock);

    const Spline& delivery = LegOf(GoToBigCar);
    EXPECT_FALSE(Floor(3).Lock);
    EXPECT_THAT(delivery.AtPercent(1).position, IsNear(Vec3(126, 0, 66), 0.01f));
    // Checks the outline along the whole way, since a path with correct ends could still cut
    // through the wall.
    for (const SplineSample& sample : delivery.Outline()) {
        const Vec3 at = sample.position;
        EXPECT_FALSE(at.x > 135 && at.x < 165 && at.z > 73 && at.z < 77) << "through the wall at x = " << at.x;
    }
    // Forklifts drive 6 units a second, and 3 seconds more pass before the money comes. A way of
    // 60 units would take 60 / 6 + 3 = 13 seconds.
    const float seconds = delivery.Length() / 6 + 3;
    EXPECT_NEAR(PlayUntil([] { return Cash() > 0; }), seconds, 0.1);

    EXPECT_THAT(LegOf(Back).AtPercent(1).position, IsNear(spot, 0.01f));
    LegOf(Waiting);
    // Three products at 11 each, paid in one sum with one message, and stored on the left side of
    // the truck.
    EXPECT_EQ(Cash(), 33);
    EXPECT_EQ(payments, 1);
    EXPECT_EQ(Factory().bigCarInfo.leftStore, 3);
}

TEST_F(Forklift, DoubleIncomeReachesTheSalesAtTheTruckAndAtTheOrderDock)
{
    constexpr double DoubledSale = 2 * 33; // three products
    Raise(LVProfitType::UnlockOrderSystem, 1);
    ProductIncomeMgr::Instance().StartDoubleIncome();
    OrderInfo& order = Factory().orderInfo;
    for (const bool toTheDock : {false, true}) {
        SCOPED_TRACE(toTheDock ? "dock" : "truck");
        if (toTheDock)
            order.AcceptOrder();
        // Taken in each round, because the purse keeps the money from the truck when the dock's
        // turn comes.
        const double before = Cash();
        Floor(3).Store = 3;
        PlayUntil([&] { return Cash() > before; });
        EXPECT_EQ(Cash() - before, DoubledSale);
        // Only products taken to the dock count towards the order; the sale at the truck leaves it
        // at 0.
        EXPECT_EQ(order.CurBrick(), toTheDock ? 3 : 0);
    }
}

TEST_F(Forklift, EachTakesTheFullestFloorThatIsFree)
{
    Raise(LVProfitType::PackCarNum, 3);
    // Two equal stores for three forklifts: the first two take one floor each, and the third gets
    // no goal, as both are reserved.
    Floor(2).Store = Floor(4).Store = 6;
    Play(0.1f);

    std::vector<FloorInfo*> goals;
    for (const ProductCarInfo& forklift : Factory().productCarCTR.ProductCars)
        goals.push_back(forklift.Goal);
    EXPECT_THAT(goals, ElementsAre(&Floor(2), &Floor(4), nullptr));
    LegOf(GoToBigCar);
    // A forklift takes 4 at a time, so a floor with 6 keeps 2.
    EXPECT_EQ(std::pair(First().CarryNum, Floor(2).Store), std::pair(4, 2));
}

TEST_F(Forklift, TakesItsSpeedCardsFromTheOffice)
{
    SetSkill(ManagerCardType::Office, ManagerCardSkill::ForkliftSpeed, 0.25f);
    SetSkill(ManagerCardType::Office, ManagerCardSkill::VehicleSpeed, 0.25f);
    // The two skills are added before they are applied: 6 * (1 + 0.25 + 0.25) = 9. Applied one
    // after the other they would give 9.375.
    EXPECT_EQ(Factory().productCarCTR.Speed(), 9);
}

TEST_F(Forklift, DrivesStraightWhenThereIsNoWay)
{
    // A wall from x = 100 to 104 that cuts the forklift's spot off from the floor. The message
    // after it makes the path search take the new obstacle into account.
    Instantiate(R"(<obstacle rect="100 0 104 200" height="4"/>)");
    Send::SendMsg(SendType::WorldChangeOver);
    Floor(2).Store = 1;

    EXPECT_THAT(LegOf(GoToFloor).AtPercent(1).position, IsNear(Vec3(123, 0, 93), 0.01f));
    // One failed search gives one message, and the forklift still gets to its floor and makes a
    // sale.
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("No path")));
    PlayUntil([] { return Cash() > 0; });
}

TEST_F(Forklift, APathThatArrivesAfterAWorldChangeLeavesNoFloorReserved)
{
    Floor(1).Store = 1;
    // Sends the forklift for floor 1. Tick moves the simulation on but leaves the path search
    // unanswered.
    Tick(FrameTime);
    Floor(2).Store = 2;
    // The world change drops that errand while its search is still waiting. In the next tick the
    // forklift picks floor 2, now the fuller one.
    FactoryMgr::Instance().SetCurFactoryID(2);
    Send::SendMsg(SendType::WorldChangeOver);
    Tick(FrameTime);
    EXPECT_EQ(First().Goal, &Floor(2));

    // The late answer arrives and turns the forklift back to floor 1, which must release floor 2.
    Play(FrameTime);
    EXPECT_EQ(First().Goal, &Floor(1));
    // Both floors have to be sold: 1 + 2 products at 11 make 33. With floor 2 still reserved, the
    // purse would stop at 11.
    PlayUntil([] { return Cash() == 33; });
}

TEST_F(Forklift, WaitingSearchesAreServedNewestFirst)
{
    std::string answered;
    // The name is captured by value because the answers come in later frames, after the loop has
    // ended.
    for (const char name : {'A', 'B', 'C'})
        AstarMgr::Instance().FinPath_AddDelay({80, 0, 90}, {90, 0, 90}, [&, name](auto) { answered += name; });
    RunFrames(3);
    // A is already being served when the others arrive; of the two left waiting, C is newer than
    // B.
    EXPECT_EQ(answered, "ACB");
}

TEST_F(Forklift, ThePointBeforeTheLastBecomesAHandle)
{
    // Three points make a curve of two nodes: the corner is no node but shapes the bend. The first
    // handle lies a third of the way to it, 10 / 3 = 3.333, and the last one right on it.
    const auto path = AstarMgr::GetPath(std::array{Vec3(0), Vec3(10, 0, 0), Vec3(10, 0, 10)});
    ASSERT_EQ(path.size(), 2u);
    EXPECT_THAT(path[0].handleOut, IsNear(Vec3(3.333f, 0, 0), 0.01f));
    EXPECT_EQ(path[1].handleIn, Vec3(10, 0, 0));
}

TEST_F(Forklift, TheRightSideOfTheSalesTruckOpensWithTheFifthForklift)
{
    AstarMgr& paths = AstarMgr::Instance();
    Raise(LVProfitType::PackCarNum, 4);
    // Each call to GetCarPos takes a slot, so the number and order of the calls matter in this
    // test.
    const auto first = paths.GetCarPos(Factory());
    EXPECT_NE(paths.GetCarPos(Factory()).slot, first.slot);
    EXPECT_TRUE(paths.GetCarPos(Factory()).isLeft);

    Raise(LVProfitType::PackCarNum, 5);
    EXPECT_FALSE(paths.GetCarPos(Factory()).isLeft);
    // A slot that is given back is the next to be handed out.
    paths.GiveBackBigCarPos(first.slot);
    EXPECT_EQ(paths.GetCarPos(Factory()).slot, first.slot);
    // The slot has just been taken again. Getting it once more shows that a world change frees the
    // slots without their being given back.
    Send::SendMsg(SendType::WorldChangeOver);
    EXPECT_EQ(paths.GetCarPos(Factory()).slot, first.slot);
}

using Routes = Forklift;

TEST_F(Routes, JoinUpAndHaveTheLengthsThatTheGameIsBalancedFor)
{
    // Vehicles need longer on a longer route, so a changed length changes what a factory earns.
    const Line& line = LineMgr::Instance().GetLine(1);
    for (const auto& [route, length] : {std::pair(&line.CycleLine, 135.3),
                                        {&line.InqueueLine, 100.9},
                                        {&line.MaterialLine, 52.4},
                                        {&line.MaterialLine2, 268.5},
                                        {&line.ProductBaseLine, 159.4},
                                        {&line.GoCollectLines.at(5), 182.8},
                                        {&line.OutCollectLines.at(2), 144.8},
                                        {&line.ProductLines.at(4), 32},
                                        {&line.CollectLines.at(2), 63.4}})
        EXPECT_NEAR(route->Lenght, length, 0.15);

    // A gap between two routes would make a vehicle jump as it passes from one to the next.
    const auto expectJoin = [](const MoveHelp& from, const MoveHelp& to) {
        EXPECT_THAT(from.EndPoint(), IsNear(to.StartPoint(), 0.01f));
    };
    // For each of the six sides the routes form a closed round: cycle, out to collect, back,
    // queue, and the cycle again.
    for (std::size_t side = 0; side < 6; ++side) {
        expectJoin(line.CycleLine, line.GoCollectLines.at(side));
        expectJoin(line.GoCollectLines.at(side), line.OutCollectLines.at(side));
        expectJoin(line.OutCollectLines.at(side), line.InqueueLine);
    }
    expectJoin(line.InqueueLine, line.CycleLine);
    EXPECT_EQ(PosMgr::Instance().GetPosData(6).cropMovePos.Ship_end.at(1)->Position(), Vec3(-45, -3.7f, -55));
}

TEST_F(Routes, APlacementOnANewRouteIsMadeOnceItIsReady)
{
    SceneObject& kept = SceneObject::Create("kept");
    SceneObject& destroyed = SceneObject::Create("destroyed");
    Line& line = LineMgr::Instance().GetLine(1);
    // Far beyond the end of the route, so the object has to be put at its end, the unloading
    // place.
    line.InqueueLine.SetByDistance(kept, 1e9f);
    line.InqueueLine.SetByDistance(destroyed, 0);
    // Destroyed while its placement is still waiting; that placement must be dropped without
    // touching the object.
    destroyed.Destroy();

    RunFrames(3);
    EXPECT_THAT(kept.Position(), IsNear(line.UploadPos, 0.01f));
}

} // namespace
} // namespace tide
