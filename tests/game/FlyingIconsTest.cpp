/*
 * Flies reward icons to their counters, by message or by `FlyReward`, and checks when the purse is
 * paid and which one. The amount belongs to the flight as a whole and is paid once, on landing or
 * earlier if the game is left.
 */
#include "engine/scene/SceneObject.h"
#include "framework/bus/Send.h"
#include "screens/fly/ShowFlyEffectMgr.h"
#include "simulation/factory/FactoryUnlockMgr.h"
#include "support/GameTest.h"

namespace tide {
namespace {

constexpr std::string_view Icon = "UIFly(Clone)";
constexpr Vec3 Middle{0, 0, 0};

class FlyingIconsTest : public GameTest {
protected:
    FlyingIconsTest() { StartPlaying(); }
};

TEST_F(FlyingIconsTest, EachFlightPaysItsOwnAmountWhenItLandsOnItsCounter)
{
    const double cash = Cash(), diamonds = Diamonds();
    const Vec3 counter = playtest::Require("Top/TopPanel/Diamond/Icon").Position();
    Send::SendMsg(SendType::ShowFlyCoin, CurrencyType::Diamond, counter - Vec3(0, 3, 0), 5, 7.0); // lands after 1 s
    Send::SendMsg(SendType::ShowFlyCoin, CurrencyType::Cash, counter - Vec3(0, 8, 0), 3, 500.0);
    // Without an amount the icons fly but pay nothing, so cash rises by just the 500 of the flight
    // before.
    Send::SendMsg(SendType::ShowFlyCoin, CurrencyType::Cash, counter - Vec3(0, 8, 0), 2);

    game.Run(0.95);
    EXPECT_EQ(CountShown(Icon), 10);
    EXPECT_EQ(Diamonds(), diamonds);
    EXPECT_LT(glm::distance(playtest::Require(Icon).Position(), counter), 0.1f);

    // At 1.05 s the 5 diamond icons are in, and the 3 + 2 cash icons, with further to go, are
    // still flying.
    game.Run(0.1);
    EXPECT_EQ(CountShown(Icon), 5);
    EXPECT_EQ(Diamonds(), diamonds + 7);
    EXPECT_EQ(Cash(), cash);

    game.Run(1.5);
    EXPECT_EQ(CountShown(Icon), 0);
    EXPECT_EQ(Cash(), cash + 500);

    ShowFlyEffectMgr::Instance().FlyReward(CurrencyType::Cash, Middle, 10);
    EXPECT_EQ(playtest::Find(Icon).size(), 10u) << "the icons are used again";
}

TEST_F(FlyingIconsTest, LeavingTheGameDuringAFlightPaysOnce)
{
    const double diamonds = Diamonds();
    ShowFlyEffectMgr::Instance().FlyReward(CurrencyType::Diamond, Middle, 4, 10);
    game.Run(0.2);
    // Leaving pays the 10 at once; the 3 seconds run afterwards would show a second payment on
    // landing.
    game.Away(1);
    EXPECT_EQ(Diamonds(), diamonds + 10);
    game.Run(3);
    EXPECT_EQ(Diamonds(), diamonds + 10);

    ShowFlyEffectMgr::Instance().FlyReward(CurrencyType::Diamond, Middle, 4, 20);
    // No frame has run since the flight began, yet its 20 must be in the save: 10 + 20 = 30.
    game.Restart();
    EXPECT_EQ(Diamonds(), diamonds + 30);
}

TEST_F(FlyingIconsTest, CashPaysTheWorldThatEarnedItThoughThePlayerHasMovedOn)
{
    CurrencyMgr& purses = CurrencyMgr::Instance();
    purses.AddCoin(FactoryUnlockMgr::UnlockPrice);
    FactoryUnlockMgr::Instance().UnlockFactory(2);
    CloseWindows();
    // Read after the unlocking, so that its price does not enter the comparison.
    const double first = purses.GetCoin(1), second = purses.GetCoin(2);
    TapAndSettle("Btn_map");
    const Vec3 top = playtest::Require("Top/TopPanel/Diamond/Icon").Position();
    Send::SendMsg(SendType::ShowFlyCoin, CurrencyType::Cash, top - Vec3(0, 8, 0), 3, 500.0); // lands after 2 s

    game.Tap("02/Btn_go");
    ASSERT_TRUE(game.RunUntil([] { return FactoryMgr::Instance().CurFactoryID() == 2; }, 3));
    // Had the icons landed while world 1 was current, the payment would prove nothing about the
    // change.
    ASSERT_EQ(CountShown(Icon), 3) << "landed before the change of world";
    game.Run(3);
    EXPECT_EQ(CountShown(Icon), 0);
    EXPECT_EQ(purses.GetCoin(1), first + 500);
    EXPECT_EQ(purses.GetCoin(2), second);
}

} // namespace
} // namespace tide
