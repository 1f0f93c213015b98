// The road of the garbage: collectors, trucks, lifts, conveyors and floors.
#include "framework/bus/Send.h"
#include "simulation/routes/LineMgr.h"
#include "simulation/trucks/CarStates.h"
#include "support/SimulationTest.h"

namespace tide {
namespace {

using enum LVProfitType;
using testing::ElementsAre;
using TruckState = CarState::BaseStateEnum;

class Stations : public SimulationTest {
protected:
    Stations() { Start(); }

    static SeaGarbageCollectInfo& Collector(int index) { return Factory().collectInfoCTR.CollectInfoDic.at(index); }
    static CarInfo& Truck(int index) { return Factory().carInfos.carInfos.at(index); }

    /// Plays until the actor leaves the state that it is in, which must be `state`, after about `seconds`.
    template <class Actor, class State>
    static void ExpectStay(const Actor& actor, State state, float seconds)
    {
        SCOPED_TRACE(static_cast<int>(state));
        // A failed ASSERT leaves this helper alone; the calling test goes on with its next step.
        ASSERT_EQ(actor.State(), state);
        // Accepts from one frame less than `seconds` to three frames more, as the change is seen
        // only between frames.
        EXPECT_NEAR(PlayUntil([&] { return actor.State() != state; }), seconds + FrameTime, 2 * FrameTime);
    }
};

TEST_F(Stations, OnScreenOnlyABoatBringsAWave)
{
    ShowScene();
    Raise(GarbageCollectorNum, 1);
    Raise(GarbageCollectorSpeed, 10);
    SetSkill(ManagerCardType::Port, ManagerCardSkill::Efficient, 0.5f);
    Play(1);
    EXPECT_FALSE(Collector(0).InWork());

    std::vector<int> leftWhenAnnounced;
    Send::RegisterMsg(SendType::AddGarbageAtSeaInfo, this,
                      [&] { leftWhenAnnounced.push_back(Collector(0).StoreInSee); });
    // The direct call is announced with 2 still in the sea, and the two that follow leave 1 and 0.
    // Three additions of 1.44 * 1.5 = 2.16 make the 6.48 in store.
    Collector(0).StoreInSee = 2;
    Collector(0).AddStore();
    Play(12);
    EXPECT_THAT(leftWhenAnnounced, ElementsAre(2, 1, 0));
    EXPECT_FLOAT_EQ(Collector(0).store, 3 * 1.44f * 1.5f);

    FactoryMgr::Instance().SetCurFactoryID(2);
    Play(FrameTime);
    EXPECT_NEAR(Collector(0).StoreInSee, 60, 12);
}

TEST_F(Stations, TheCollectorThatNeedsATruckMostCallsIt)
{
    Raise(GarbageCollectorNum, 2);
    struct Case {
        std::array<float, 3> stores; // of 28
        std::array<int, 3> trucks;
        int caller;
    };
    // The cases pin the limits. With no truck called, a store of 5 is too little and 6 is enough;
    // with one, 16 is too little and 17 is enough; with two, even a full 28 does not call. Equal
    // stores of 6 go to the later collector. The full third one in the first case does not count,
    // as only two are at work.
    for (const Case& test : {Case{{5, 5, 28}, {}, -1}, Case{{6, 6, 0}, {}, 1}, Case{{28, 27, 0}, {}, 0},
                             Case{{16, 0, 0}, {1, 0, 0}, -1}, Case{{17, 28, 0}, {1, 2, 0}, 0}}) {
        // Built anew for each case, so that neither the trucks called nor the cooling down carries
        // over to the next.
        CollectInfoCTR collectors(Factory());
        for (auto& [index, collector] : collectors.CollectInfoDic) {
            collector.store = test.stores.at(index);
            for (int truck = 0; truck < test.trucks.at(index); ++truck)
                EXPECT_EQ(collector.CallFor(), truck == 1);
        }
        const SeaGarbageCollectInfo* caller = collectors.GetHas_FistFull();
        EXPECT_EQ(caller ? caller->index : -1, test.caller) << testing::PrintToString(test.stores);
        EXPECT_EQ(collectors.GetHas_FistFull(), nullptr) << "cooling down";
    }
}

TEST_F(Stations, ATruckTakesSixScoopsToThePool)
{
    ShowScene();
    Raise(GarbageCollectorNum, 1);
    Raise(TranslatorNum, 1);
    Collector(0).store = 28;
    const Line& routes = LineMgr::Instance().GetLine(1);
    PlayUntil([] { return Truck(0).State() != TruckState::recyle; });

    // The lengths are divided by 10 because an unhurried truck covers 10 units a second.
    ExpectStay(Truck(0), TruckState::GoCollectInfo, routes.GoCollectLines[0].Lenght / 10);
    ExpectStay(Truck(0), TruckState::CallGarbage, CallGarbage::OverTime);
    EXPECT_EQ(Truck(0).CarryNum, 24) << "a scoop of 3.5 rounds to 4";
    EXPECT_FALSE(Collector(0).leftHasCall);
    ExpectStay(Truck(0), TruckState::OutCollectInfo, routes.OutCollectLines[0].Lenght / 10);
    Truck(0).Boost(1);
    // The boost has to save exactly two seconds of the time that the road takes at 10 units a
    // second.
    ExpectStay(Truck(0), TruckState::InQueue, routes.InqueueLine.Lenght / 10 - 2);

    // A view that takes over a truck in a timed step ends that step like this.
    Truck(0).curDis = std::numeric_limits<float>::max();
    Play(FrameTime);
    EXPECT_EQ(Truck(0).State(), TruckState::recyle);
    // Part of the load may still be on its way into the pool after one frame, so what has arrived
    // and what is in transit are added up.
    EXPECT_EQ(Factory().wasterPoolInfo.Store() + static_cast<float>(Factory().wasterPoolInfo.inTrans.size()), 24);
}

TEST_F(Stations, ASpeedUpOutranksATap)
{
    Raise(TranslatorNum, 1);
    SimulationHooks::Instance().speedUpRate = [](auto) { return 2.f; };
    SimulationHooks::Instance().speedUpRuns = [](auto) { return true; };
    Truck(0).curDis = 0;
    Truck(0).Boost(1);
    Play(1);
    // 10 units a second at the rate of 2 make 20 in one second. A tap that counted as well would
    // take the truck further.
    EXPECT_NEAR(Truck(0).curDis, 20, 0.01);
}

TEST_F(Stations, TrucksJoinTheLoopWhereThereIsRoomAndKeepTheirDistance)
{
    const float end = Factory().carInfos.CyclePathLenght;
    Raise(TranslatorNum, 2);
    EXPECT_EQ(Truck(0).curDis, end);
    // Leaves a gap of 70 behind the first truck. With 20 between trucks, places at 20 and 40 are
    // free, but 60 would be only 10 from this one, so the last newcomer goes behind it at 70 + 20
    // = 90.
    Truck(1).curDis = end - 70;
    Raise(TranslatorNum, 5);
    EXPECT_FLOAT_EQ(Truck(2).curDis, end - 20);
    EXPECT_FLOAT_EQ(Truck(3).curDis, end - 40);
    EXPECT_FLOAT_EQ(Truck(4).curDis, end - 90);

    Play(10);
    // The first truck waits at the end and the others close up behind it at 20, 40, 60 and 80, so
    // the last moves from 90 to 80.
    EXPECT_NEAR(Truck(4).curDis, end - 80, 1);
}

TEST_F(Stations, ALiftOverfillsUnseenAndPoursIntoThePool)
{
    Raise(LiftUnlock, 1);
    LiftMachineInfo& lift = Factory().liftMachineInfoCTR.LiftMachineInfos.at(0);
    // Both counters are held by reference because they go on counting; a copy would stay at its
    // first value.
    const int& poured = CountMessages(SendType::GetGarbageFormlift);
    const int& released = CountMessages(SendType::GetWasteMaterialInfo);

    EXPECT_NEAR(PlayUntil([&] { return lift.State() == LiftState::BaseStateEnum::Pull; }), 27, 0.1);
    // Two batches make 6, which is still short of 8, so the third is taken whole and the bin ends
    // at 9.
    EXPECT_EQ(lift.Store(), 9) << "three batches of 3 in a bin of 8";
    EXPECT_NEAR(PlayUntil([&] { return lift.State() == LiftState::BaseStateEnum::Collecting; }), 3 + 2.7 + 3, 0.1);
    EXPECT_NEAR(poured, 9, 1);

    ShowScene();
    Play(40);
    EXPECT_EQ(lift.Store(), 0) << "on screen the grabbers fill it";
    EXPECT_EQ(released, poured);
}

TEST_F(Stations, AWorkerMakesAProductOfABasketAndAnArmIsQuicker)
{
    using enum WorkerState::stateType;
    FloorInfo& floor = Factory().floorDic.at(1);
    const WorkerInfo& worker = floor.workerInfos.at(0);
    floor.Lock = true; // keeps the forklift away

    // The step from level 3 to 4 brings the arm to the first place. Only dealing and handing over
    // get quicker; the other three steps keep their times.
    for (const auto& [level, deal, handOver] : {std::tuple(3, 2.3f, 1.2f), std::tuple(4, 1.0f, 0.8f)}) {
        Raise(WorkerDealSpeed, level);
        Factory().wasterPoolInfo.AddStore(1);
        PlayUntil([&] { return worker.State() != Waiting; });
        for (const auto& [state, seconds] :
             {std::pair(Catch, 0.3f), {Move, 1.1f}, {Deal, deal}, {MoveToLine, handOver}, {Back, 1.0f}})
            ExpectStay(worker, state, seconds);
        // A basket that was taken stays in this cache while it is worked on, and has to be gone
        // once the worker is back.
        EXPECT_TRUE(Factory().WasterInfos.wasterInfoPopCache.empty());
    }
    // Level 4 has changed the first place alone.
    EXPECT_FALSE(floor.workerInfos.at(1).isJXB());
    Play(8);
    EXPECT_EQ(floor.Store, 2);

    Factory().wasterPoolInfo.AddStore(10);
    Play(60);
    // The 2 products already there and 10 more baskets would make 12, but the floor stops at 6.
    EXPECT_EQ(floor.Store, 6) << "a full floor loses the rest";
}

TEST_F(Stations, TheNewestBasketInReachIsTakenAndTheRestFallOffTheBelt)
{
    P_CreaterInfo& feeder = Factory().WasterInfos;
    Factory().wasterPoolInfo.AddStore(5);
    // With nobody at the belt, only the call to Pop below can take a basket.
    Factory().floorDic.at(1).workerInfos.clear();
    PlayUntil([&] { return feeder.wasterInfos.size() == 5; });
    const auto baskets = feeder.wasterInfos;

    // The oldest basket is the furthest along, so the reach runs from basket 3 up to basket 1.
    // Basket 3 is newer but lies on the lower bound, which is outside the reach, and basket 2 is
    // preferred to the older basket 1.
    EXPECT_EQ(feeder.Pop(baskets[3]->CurDis, baskets[1]->CurDis), baskets[2]);
    Play(20);
    EXPECT_TRUE(feeder.wasterInfos.empty());
    EXPECT_THAT(feeder.wasterInfoPopCache, ElementsAre(baskets[2]));
    EXPECT_GT(baskets[0]->CurDis, baskets[0]->MaxDis) << "a view can still read what the model has dropped";
}

TEST_F(Stations, OnlyAFullLeftSideSendsTheSalesTruckOff)
{
    BigCarInfo& truck = Factory().bigCarInfo;
    std::vector<bool> departures;
    Send::RegisterMsg(SendType::BigCarFull, this, [&](int, bool rightToo) { departures.push_back(rightToo); });
    const auto load = [&](int times, int units, bool left) {
        while (times-- > 0)
            truck.AddStore(0, units, left);
    };

    load(1, 50, false);
    EXPECT_EQ(truck.rightStroreTypes.size(), 1u) << "one crate for each load at most";
    // Twelve loads of 10 fill the left side and send the truck off; the thirteenth finds it away
    // and is lost, so the left side reads 0 and not 10. The right side was not full and keeps its
    // 50.
    load(13, 10, true);
    EXPECT_EQ(std::pair(truck.leftStore, truck.rightStore), std::pair(0, 50));

    // Long enough for the truck to be back and take loads again.
    Play(7.1f);
    // 50 + 200 would be 250, but the side holds 120. Being full on the right does not send the
    // truck off, so the left side is loaded after it.
    load(20, 10, false);
    EXPECT_EQ(truck.rightStore, 120);
    load(12, 10, true);
    EXPECT_THAT(departures, ElementsAre(false, true));
    EXPECT_EQ(truck.rightStore, 0);
}

} // namespace
} // namespace tide
