#include "screens/sign_in/SignWindow.h"
#include "engine/ui/Image.h"
#include "screens/chests/ChestMgr.h"
#include "screens/sign_in/SignMgr.h"
#include "support/GameTest.h"

namespace tide {
namespace {

using SignWindowTest = GameTest;

constexpr double Day = 24 * 3600; // seconds

/// What the player holds of that day's kind of reward.
double Held(const RefSign& day)
{
    if (day.RewardType == RewardType::Chest)
        return ChestMgr::Instance().GetChestInfo(static_cast<ChestRarity>(day.RewardNum))->ChestCount();
    return day.RewardType == RewardType::Coin ? CurrencyMgr::Instance().GetCoin() : CurrencyMgr::Instance().Diamond();
}

/// What the name of a sprite that shows that day's reward begins with.
std::string PictureOf(const RefSign& day)
{
    if (day.RewardType == RewardType::Chest)
        return "UI/" + RefChest::Require(day.RewardNum).IconStr;
    return day.RewardType == RewardType::Coin ? "UI/Shop/cash" : "UI/Shop/diamonds";
}

TEST_F(SignWindowTest, AWeekOfSigningPaysWhatEachCellShows)
{
    StartPlaying();
    for (int number = 1; number <= 7; ++number) {
        SCOPED_TRACE(number);
        game.Restart(); // a window that was closed unsigned comes back
        game.Run(0.5);
        const RefSign& day = SignMgr::Instance().GetSignInfo(number)->refSign;
        const std::string cell = fmt::format("Day{}/", number);
        EXPECT_EQ(CountShown("Day*/Icon_sign"), number - 1);
        EXPECT_EQ(CountShown(cell + "Due"), 1);
        EXPECT_THAT(playtest::Require(cell + "Icon_cash").Require<Image>().sprite->name,
                    testing::StartsWith(PictureOf(day)));

        const int times = number % 2 + 1;
        const double before = Held(day);
        game.Tap(times == 2 ? "Win_SignWindow/Root/bg/Btn_ADS" : "Btn_Sign");
        game.Tap("Btn_Sign");
        game.Run(3); // the icons that land meanwhile pay nothing more
        EXPECT_EQ(Held(day) - before, times * (day.RewardType == RewardType::Chest ? 1 : day.RewardNum));
        EXPECT_FALSE(WindowMgr::IsOpen<SignWindow>());

        game.Restart();
        EXPECT_FALSE(WindowMgr::IsOpen<SignWindow>());
        game.Restart(Day);
        EXPECT_EQ(WindowMgr::IsOpen<SignWindow>(), number < 7);
    }
}

} // namespace
} // namespace tide
