/*
 * Follows an order from the offer through acceptance, lapse and extra time to the reward, along
 * with the crane that ships its bricks. The tests let simulated time pass and then read the order,
 * its two sides and the crane, which all belong to one factory. An order counts deliveries only
 * while it is running, and pays only when it is done. The fixture therefore waits for a real offer
 * before a test begins.
 */
#include "framework/bus/Send.h"
#include "framework/windows/WindowMgr.h"
#include "support/SimulationTest.h"

namespace tide {
namespace {

class Order : public SimulationTest {
protected:
    Order()
    {
        Start();
        Play(1.1f); // the offer made while the factory is being built asks for nothing, and is replaced
    }

    static OrderInfo& TheOrder() { return Factory().orderInfo; }
    static OrderLeftInfo& Crane() { return Factory().orderLeftInfo; }
};

TEST_F(Order, OffersFollowTheProductionAndTheCards)
{
    OrderInfo& order = TheOrder();
    for (int draw = 0; draw < 100; ++draw) {
        order.RandomOrder();
        ASSERT_EQ(order.Rarity(), OrderRarity::Normal);
        ASSERT_NEAR(order.Target(), 21, 4);
        ASSERT_THAT(order.TargetTime(), testing::AnyOf(360, 330, 300));
        // Each 30 seconds less adds 2 to the pay for a brick: 330 seconds is a haste of 1, so 21
        // bricks pay 21 * 12 = 252.
        const int haste = (360 - order.TargetTime()) / 30;
        ASSERT_NEAR(order.TargetReward(), order.Target() * (10 + 2 * haste), 1);
    }

    Raise(LVProfitType::UnlockFloor, 5);
    SetSkill(ManagerCardType::Office, ManagerCardSkill::EpicOrder, 9);
    SetSkill(ManagerCardType::Office, ManagerCardSkill::OrderExtension, 1);
    int epics = 0;
    for (int draw = 0; draw < 1000; ++draw) {
        order.RandomOrder();
        ASSERT_EQ(order.orderSideCtrl.thisSingleMaxNum, order.Target() / 10);
        if (order.Rarity() == OrderRarity::Epic) {
            ++epics;
            ASSERT_NEAR(order.Target(), 1666, 334);
            ASSERT_THAT(order.TargetTime(), testing::AnyOf(1680, 1620, 1560));
        }
    }
    // Every second offer is epic on average. The standard deviation over 1000 draws is about 16,
    // so 70 leaves room for chance.
    EXPECT_NEAR(epics, 500, 70);
}

TEST_F(Order, RunsThroughAllItsStates)
{
    OrderInfo& order = TheOrder();
    // An offer stands for about two minutes; a remaining time above 115 shows that this is a new
    // one.
    Play(121, 0.25f);
    EXPECT_EQ(order.State(), OrderState::Idle);
    EXPECT_GT(order.RemainTime(), 115) << "an offer that lapses is replaced";
    EXPECT_EQ(order.GetReward(), 0);

    order.AcceptOrder();
    Play(static_cast<float>(order.TargetTime() - 1), 0.25f);
    EXPECT_TRUE(order.InOrder());
    Play(1, 0.25f);
    EXPECT_EQ(order.State(), OrderState::OutTime);
    // Bricks that arrive after the time has run out do not count.
    order.AddProcess(5, true);
    EXPECT_EQ(order.CurBrick(), 0);

    // Adds five minutes, not one, and sets the order running again.
    order.AddMinute();
    EXPECT_EQ(order.RemainTime(), 300);
    // Ample stock, so that the order does not wait for production.
    Factory().wasterPoolInfo.AddStore(200);
    PlayUntil([&] { return !order.InOrder(); });
    EXPECT_EQ(order.State(), OrderState::Done);
    EXPECT_EQ(order.CurBrick(), order.Target());
    // Allows one full load of 4 bricks at 11, as the last forklift may bring more than is needed.
    EXPECT_NEAR(Cash(), 11 * order.Target(), 44) << "deliveries to the dock are sales too";

    // The reward is taken while the crane is still packing, which must send it back to waiting
    // with no boxes.
    PlayUntil([] { return Crane().State() == OrderLeftStateEnum::PackToShip; });
    EXPECT_EQ(order.GetReward(), order.TargetReward());
    EXPECT_EQ(order.State(), OrderState::None);
    EXPECT_EQ(Crane().State(), OrderLeftStateEnum::Waiting);
    EXPECT_EQ(Crane().HasBox(), 0);
    Play(1.1f);
    EXPECT_EQ(order.State(), OrderState::Idle);
}

TEST_F(Order, AnotherOfferCostsFiveDiamonds)
{
    const int& offers = CountMessages(SendType::RefreshNewOrder);
    CurrencyMgr::Instance().AddDiamond(9);
    TheOrder().DiamondRandom();
    // Only 4 of the 9 diamonds are left, so the second try brings a message instead of an offer
    // and costs nothing.
    TheOrder().DiamondRandom();

    EXPECT_EQ(offers, 1);
    EXPECT_EQ(CurrencyMgr::Instance().Diamond(), 4);
    EXPECT_TRUE(WindowMgr::IsOpen("MsgTipWindow"));
}

TEST_F(Order, ForkliftsChangeSidesAndTheCraneShipsTheLeftFirst)
{
    OrderSideCtrl& sides = TheOrder().orderSideCtrl;
    // True stands for the left side. Each call depends on those before it, and the braces
    // guarantee that they run from left to right.
    EXPECT_THAT((std::array{sides.CallForSice(3), sides.CallForSice(1), sides.CallForSice(4), sides.CallForSice(1)}),
                testing::ElementsAre(true, true, false, true));

    TheOrder().AcceptOrder();
    TheOrder().AddProcess(3, false);
    TheOrder().AddProcess(4, true);
    EXPECT_NEAR(PlayUntil([] { return Crane().HasBox() == 1; }), 17.07, 0.1);
    // The left side's 4 bricks went first, although the right side's 3 had been delivered earlier.
    EXPECT_EQ(std::pair(sides.leftHasStoreNum, sides.RightHasStoreNum), std::pair(0, 3));

    Play(FrameTime);
    Crane().CalltoPackMove(); // the view's arm is there early
    EXPECT_NEAR(PlayUntil([&] { return !sides.RightIsFull(); }), 3.53, 0.05);
}

} // namespace
} // namespace tide
