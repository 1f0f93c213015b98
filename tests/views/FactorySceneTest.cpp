/*
 * Plays the complete game with its factory views and checks that what is on screen follows the
 * simulation. The tests start a factory, change it through its managers or by taps, let game time
 * pass, and then count or measure scene objects. Many waits have a limit in game seconds, so a
 * limit is part of what is tested. An ASSERT guards the steps that the rest of a test builds on.
 */
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "framework/bus/Send.h"
#include "monetisation/FreeCashMgr.h"
#include "simulation/factory/FactoryUnlockMgr.h"
#include "support/EngineTest.h"
#include "support/GameTest.h"
#include "views/common/ModelParts.h"
#include "views/common/RotateProxy.h"
#include "views/scene/FactoryViewMgr.h"

namespace tide {
namespace {

// Coarse steps of 0.05 s get through minutes of play in a third of the frames that 60 a second
// would take.
constexpr float QuickFrame = 1.f / 20;

FactoryView& SceneOnScreen()
{
    return FactoryViewMgr::Instance().RequireCurrent();
}

struct Site {
    int factoryID;
    bool upgraded;
};

class EverySite : public GameTest, public testing::WithParamInterface<Site> {};

// Follows one chain from end to end: the sea is emptied, a new wave arrives, cash rises, and an
// order is filled, shipped and paid. The start time is kept so that the run lasts ten minutes in
// all, however long the single waits took.
TEST_P(EverySite, RunsFromSeaToSaleAndShipsAnOrderForTenMinutes)
{
    StartPlaying(GetParam().factoryID);
    if (GetParam().upgraded)
        UpgradeFully();
    const double cashBefore = Cash();
    const double end = Time::Now() + 600;

    // The sea store has to run empty first; otherwise the wait for a store above 0 would be met at
    // once and show nothing about a new wave.
    const SeaGarbageCollectInfo& collector = Factory().collectInfoCTR.CollectInfoDic.at(0);
    ASSERT_TRUE(game.RunUntil([&] { return collector.StoreInSee <= 0; }, 300, QuickFrame));
    EXPECT_GE(CountShown("SeaGabCollectorShip*"), 1);
    EXPECT_TRUE(game.RunUntil([&] { return collector.StoreInSee > 0; }, 18, QuickFrame)) << "no wave came by boat";
    EXPECT_TRUE(game.RunUntil([&] { return Cash() > cashBefore; }, 200, QuickFrame));
    if (GetParam().upgraded) {
        EXPECT_TRUE(game.RunUntil([] { return CountShown("Dummy030/garbage_*") > 5; }, 60, QuickFrame));
        EXPECT_TRUE(game.RunUntil([] { return !Factory().garbageFormLiftInfos.infos.empty(); }, 60, QuickFrame));
    }

    OrderInfo& order = Factory().orderInfo;
    // Orders are random, so it draws again until a normal one comes up, which gives each site the
    // same kind of order.
    do
        order.RandomOrder();
    while (order.Rarity() != OrderRarity::Normal);
    order.AcceptOrder();
    // The order's own target time is the limit, so the factory must fill it in time, even without
    // upgrades.
    ASSERT_TRUE(game.RunUntil([&] { return order.State() == OrderState::Done; }, order.TargetTime(), QuickFrame));
    EXPECT_TRUE(
        game.RunUntil([] { return CountShown("Vehicle_ContainerShip/Prop_Container_w*") > 0; }, 20, QuickFrame));

    const SceneObject& ship = playtest::Require("OrderView_*/Vehicle_ContainerShip");
    // Position is copied before the reward sends the ship away, since the reference to the ship
    // follows it. After 8 seconds the ship must be over 100 units off, and at the end back here
    // without containers.
    const Vec3 berth = ship.Position();
    order.GetReward();
    game.Run(8, QuickFrame);
    EXPECT_GT(glm::distance(ship.Position(), berth), 100);
    // Plays out the ten minutes, but for at least 10 seconds, so that the ship has time to return
    // even when the earlier waits used up the rest.
    game.Run(std::max(end - Time::Now(), 10.0), QuickFrame);
    EXPECT_THAT(ship.Position(), IsNear(berth, 0.01f));
    EXPECT_EQ(CountShown("Vehicle_ContainerShip/Prop_Container_w*"), 0);
}

INSTANTIATE_TEST_SUITE_P(Views, EverySite,
                         testing::Values(Site{1, false}, Site{1, true}, Site{2, false}, Site{2, true}, Site{3, false},
                                         Site{3, true}),
                         [](const auto& site) {
                             // Gives names such as Factory1New and Factory3Full. GoogleTest needs
                             // them unique and without spaces or punctuation.
                             return fmt::format("Factory{}{}", site.param.factoryID,
                                                site.param.upgraded ? "Full" : "New");
                         });

using FactorySceneTest = GameTest;

TEST_F(FactorySceneTest, WorldSwitchesAtRandomMomentsLeaveNothingBehind)
{
    StartPlaying(3);
    for (int id = 1; id <= 3; ++id)
        UpgradeFully(Factory(id));
    game.Run(200, QuickFrame); // until the belts and stores of all three are loaded

    // The fixed seed makes the random switches the same on each run.
    RandomStream chance(5);
    const auto switchAround = [&](int times) {
        for (int i = 0; i < times; ++i) {
            FactoryMgr::Instance().Switch(chance.Range(1, 4)); // now and then to the world already shown
            game.Run(chance.Range(2.f, 25.f), 0.1f);
            ASSERT_TRUE(SceneOnScreen().ItemGO.IsShown());
            ASSERT_EQ(CountShown("Factory_*"), 1);
            ASSERT_EQ(CountShown("Car_1_w0*"), Factory().Lv(LVProfitType::PackCarNum));
        }
    };
    // The first 50 switches fill the object pools, and the count is taken only then. The next 50
    // may add less than a twentieth: with 2000 objects, fewer than 100.
    switchAround(50);
    const int warmedUp = Scene::Instance().ObjectCount();
    switchAround(50);
    // A pool still grows when its kind of object sets a new record, but by less than one model a switch.
    EXPECT_LT(Scene::Instance().ObjectCount() - warmedUp, warmedUp / 20);
}

// Messages about orders are sent without this factory having finished one. Three in a row must
// still bring a single truck, and none may show while an order is accepted here.
TEST_F(FactorySceneTest, BigTrucksNeitherPileUpNorComeDuringAnOrder)
{
    StartPlaying();
    const auto othersOrdersEnd = [&] {
        for (const SendType type : {SendType::OrderSucess, SendType::OrderOutTime, SendType::OrderSucess})
            Send::SendMsg(type);
        game.Run(10);
    };
    othersOrdersEnd();
    EXPECT_EQ(CountShown("BigTruck_w0*"), 1);

    Raise(LVProfitType::PackCarNum, 5);
    game.Run(1); // the second truck is still driving in
    Factory().orderInfo.RandomOrder();
    Factory().orderInfo.AcceptOrder();
    othersOrdersEnd();
    game.Run(5);
    EXPECT_EQ(CountShown("BigTruck_w0*"), 0);

    Factory().orderInfo.GiveUp();
    // A new order is merely on offer now, not accepted, so it must not keep the two trucks away.
    Factory().orderInfo.RandomOrder();
    othersOrdersEnd();
    EXPECT_EQ(CountShown("BigTruck_w0*"), 2);
}

// The level goes to a factory that is not on screen, so the counts in the visible scene have to
// stay at one.
TEST_F(FactorySceneTest, AnotherFactorysCollectorAddsNoSeaFieldAndNoSecondRaft)
{
    StartPlaying();
    Raise(LVProfitType::GarbageCollectorNum, 1, Factory(2));
    EXPECT_EQ(CountShown("Effect_BoatWast(Clone)"), 1);
    EXPECT_EQ(CountShown("SeaGabCollectorShip*"), 1);
}

// Switching from factory 2 to factory 1 shows that the heading is written anew for each world and
// does not keep its first text.
TEST_F(FactorySceneTest, TheNextTruckForSaleIsABargeOnlyInTheLagoon)
{
    constexpr std::string_view Heading = "TranslatorUI/No_bld/Canvas/Heading/Text";
    StartPlaying(2);
    EXPECT_EQ(TextAt(Heading), "Barge");
    FactoryMgr::Instance().Switch(1);
    game.Run(3);
    EXPECT_EQ(TextAt(Heading), "Truck");
}

TEST_F(FactorySceneTest, ACollectorMakesItsEntranceOnlyInItsOwnFactory)
{
    StartPlaying();
    const SceneObject& first = *SceneOnScreen().collectorViewDic.at(0).itemObj;
    const auto entrances = [] { return CountShown("Effect_BuildUp*"); };
    const auto rafts = [] { return CountShown("SeaGabCollectorShip*"); };
    // Waits until the first raft is gone, so that any raft counted later must belong to a new
    // entrance.
    ASSERT_TRUE(game.RunUntil([&] { return rafts() == 0; }, 120, QuickFrame));

    // Gives the first factory exactly the unlock price, so the purchase in the map window can go
    // through.
    CurrencyMgr::Instance().GetInfo(1)->SetGold(FactoryUnlockMgr::UnlockPrice);
    TapAndSettle("Btn_map");
    game.Tap("02/Btn_money");
    // Looked at before any further time passes, because an entrance starts with the model below
    // full height, as the second collector shows further down, and is over within a second.
    EXPECT_EQ(first.LocalScale(), Vec3(1));
    game.Run(1);
    EXPECT_EQ(entrances(), 0);
    EXPECT_EQ(rafts(), 0);

    CloseWindows();
    Raise(LVProfitType::GarbageCollectorNum, 2);
    const SceneObject& second = *SceneOnScreen().collectorViewDic.at(1).itemObj;
    EXPECT_LT(second.LocalScale().y, 1);
    game.Run(1);
    EXPECT_EQ(entrances(), 1);
    EXPECT_EQ(rafts(), 1);
    EXPECT_EQ(second.LocalScale(), Vec3(1));
}

TEST_F(FactorySceneTest, APourThatWasStoppedEarlyStartsNothingLater)
{
    StartPlaying();
    Raise(LVProfitType::LiftUnlock, 1);
    LiftMachineInfo& lift = Factory().liftMachineInfoCTR.LiftMachineInfos.at(0);
    ASSERT_TRUE(game.RunUntil([&] { return lift.State() == LiftState::BaseStateEnum::Pull; }, 120));
    // One more frame after the state change lets the view start its pour before the store is
    // changed under it.
    game.Frame();
    lift.SetStore(1);
    game.Run(3);
    for (const ParticleSystem* system : Descendant(*SceneOnScreen().liftViewCTR.LiftViews[0].itemObj, "Effect_carWast")
                                            .GetAllInChildren<ParticleSystem>())
        EXPECT_FALSE(system->IsPlaying());
}

// Not ready after 11 seconds but ready within one more pins the landing to the twelfth second from
// both sides.
TEST_F(FactorySceneTest, TheHelicopterLandsAfterTwelveSecondsAndMayLeaveAtOnce)
{
    StartPlaying();
    const SceneObject& helicopter = *SceneOnScreen().freeCashAirplaneView.AirSelf;
    const Vec3 pad = SceneOnScreen().ItemGO.At("Helicopter").Position();
    game.Run(11);
    EXPECT_FALSE(FreeCashMgr::Instance().Ready);
    ASSERT_TRUE(game.RunUntil([] { return FreeCashMgr::Instance().Ready; }, 1));
    EXPECT_THAT(helicopter.Position(), IsNear(pad, 0.01f));

    const RotateProxy& rotor = helicopter.At<RotateProxy>("Helicopter/Cone001");
    // Starting again at once overlaps with the end of the landing. Full rotor speed and a distance
    // of over 20 after 4 seconds show that the spin-down did not win over the new start.
    FreeCashMgr::Instance().ReStart(); // while the rotors are still spinning down
    game.Run(4);
    EXPECT_EQ(rotor.speed.z, 1500);
    EXPECT_GT(glm::distance(helicopter.Position(), pad), 20);

    game.Run(60); // it is on its way back, and a change of world counts as its landing
    ASSERT_FALSE(FreeCashMgr::Instance().Ready);
    FactoryMgr::Instance().Switch(1);
    game.Run(2);
    EXPECT_TRUE(FreeCashMgr::Instance().Ready);
}

} // namespace
} // namespace tide
