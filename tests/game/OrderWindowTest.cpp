/*
 * Follows an order through the window and the sign on the main screen: offered, accepted, filled,
 * paid, extended or given up. The fixture starts the game and opens the window before each test,
 * so a test begins with an offer on show. Progress and time are pushed straight into the order,
 * while choices go through taps, and the buttons on show tell which state the window believes it
 * is in.
 */
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiRect.h"
#include "framework/windows/WindowMgr.h"
#include "support/GameTest.h"

namespace tide {
namespace {

using testing::ElementsAre;

constexpr std::string_view OrderButton = "LeftBottom/Order";

class OrderWindowTest : public GameTest {
protected:
    OrderWindowTest()
    {
        StartPlaying();
        TapAndSettle(OrderButton);
    }

    static OrderInfo& Order() { return Factory().orderInfo; }
    // Lists the visible buttons in the fixed order below, not by their place on the screen;
    // expected lists must keep that order.
    static std::vector<std::string> Actions()
    {
        std::vector<std::string> shown;
        for (const std::string name : {"Btn_Accept", "Btn_GiveUp", "Btn_ADS", "Btn_Reward"}) {
            if (CountShown(name) > 0)
                shown.push_back(name);
        }
        return shown;
    }
    /// Only the order's own clock runs, so that no forklift finishes it meanwhile.
    void RunOutOfTime()
    {
        while (Order().InOrder())
            Order().Update(/*mul=*/100);
        // One frame lets the window and the sign catch up with the order.
        game.Frame();
    }
    // Accepting closes the window, so it has to be opened again to see the running order.
    void AcceptAndOpenAgain()
    {
        TapAndSettle("Btn_Accept");
        TapAndSettle(OrderButton);
    }
};

TEST_F(OrderWindowTest, AnOrderIsAcceptedFilledAndPaidOnceWhenItsCashLands)
{
    EXPECT_THAT(Actions(), ElementsAre("Btn_Accept"));
    EXPECT_EQ(CountShown("Order/Image"), 0);
    AcceptAndOpenAgain();
    EXPECT_THAT(Actions(), ElementsAre("Btn_ADS"));

    const int target = Order().Target();
    Order().AddProcess(target / 2, true);
    for (const char* label : {"txtTesc/txTarticle", "Order/Image/slider/Text"})
        EXPECT_EQ(TextAt(label), fmt::format("{}/{}", target / 2, target));
    // The full bar is 500 wide. Halving an odd target rounds down, so one item's width is allowed
    // as error: with a target of 7, 3 items give 214, within 71 of 250.
    EXPECT_NEAR(playtest::Require("txtTesc/slider").Require<UiRect>().Size().x, 250, 500.0 / target);
    EXPECT_EQ(CountShown("Order/tip"), 0);

    // Adds a whole target on top of the half that is there; the surplus must do no harm.
    Order().AddProcess(target, true);
    EXPECT_THAT(Actions(), ElementsAre("Btn_Reward"));
    EXPECT_EQ(CountShown("Order/tip"), 1);

    const double cash = Cash(), reward = Order().TargetReward();
    // Taken before the first tap, as the button may not be there for the second.
    const Vec2 button = playtest::MiddleOf(playtest::Require("Btn_Reward"));
    game.TapAt(button);
    game.TapAt(button);
    // One set of four icons: the second tap has started no other. The cash itself comes only when
    // they land.
    EXPECT_EQ(CountShown("UIFly(Clone)"), 4);
    EXPECT_EQ(Cash(), cash);
    game.Run(3);
    EXPECT_EQ(Cash(), cash + reward);
    EXPECT_EQ(CountShown("Order/Image") + CountShown("Order/tip"), 0);
}

TEST_F(OrderWindowTest, QuittingRightAfterCollectingKeepsTheReward)
{
    AcceptAndOpenAgain();
    Order().AddProcess(Order().Target(), true);
    const double paid = Cash() + Order().TargetReward();
    game.Tap("Btn_Reward");
    game.Restart();
    // The reward was still in flight at the restart and is neither lost nor paid twice.
    EXPECT_EQ(Cash(), paid);
    EXPECT_EQ(Order().State(), OrderState::Idle);
}

TEST_F(OrderWindowTest, ALateOrderIsExtendedOrGivenUp)
{
    AcceptAndOpenAgain();
    RunOutOfTime();
    EXPECT_THAT(Actions(), ElementsAre("Btn_GiveUp", "Btn_ADS"));
    EXPECT_EQ(TextAt("order_bg/txtTime"), "NO TIME!");
    EXPECT_EQ(TextAt("Order/Image/Text_time"), "NO TIME!");

    game.Tap("Btn_TimePass/Btn_ADS");
    EXPECT_EQ(TextAt("order_bg/txtTime"), "05:00");
    EXPECT_THAT(Actions(), ElementsAre("Btn_ADS")) << "a running order cannot be given up";
    game.Run(5);
    // Five seconds on, any time from 04:50 to 04:59 will do.
    EXPECT_THAT(TextAt("order_bg/txtTime"), testing::StartsWith("04:5"));
    EXPECT_EQ(TextAt("Order/Image/Text_time"), TextAt("order_bg/txtTime"));

    // An extended order can run out again, and can then be given up.
    RunOutOfTime();
    TapAndSettle("Btn_GiveUp");
    EXPECT_FALSE(WindowMgr::IsOpen("OrderWindow"));
    EXPECT_EQ(Order().State(), OrderState::Idle);
    EXPECT_EQ(CountShown("Order/Image"), 0);
}

TEST_F(OrderWindowTest, TheNextOfferCanBeAcceptedInAWindowOpenedBeforeItCame)
{
    Order().AcceptOrder();
    Order().AddProcess(Order().Target(), true);
    CloseWindows();
    // Collects straight from the order with the windows closed, so that the window opens below
    // before the next offer has come. It must then show that offer without being opened again.
    Order().GetReward();
    game.Tap(OrderButton);
    game.Run(1.5);
    EXPECT_THAT(Actions(), ElementsAre("Btn_Accept"));
}

} // namespace
} // namespace tide
