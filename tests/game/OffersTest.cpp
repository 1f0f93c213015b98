// The offers, offline earnings, the rating prompt and the analytics events, by taps in the whole game.
#include "engine/core/WallClock.h"
#include "engine/services/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/windows/WindowMgr.h"
#include "monetisation/AcceleratedMgr.h"
#include "monetisation/FreeCashMgr.h"
#include "screens/upgrades/AutoAreaUpgradeWindow.h"
#include "simulation/currency/ProductIncomeMgr.h"
#include "support/GameTest.h"

#include <sys/mman.h>

namespace tide {
namespace {

using namespace testing;

constexpr double Hour = 3600;
constexpr double Settled = 0.5; // seconds for a window to open or close
constexpr double Landed = 3;    // seconds for flying icons to arrive

// Taps through the offers and reads results from labels, diamonds, the log, or the cash sums that
// WatchRewards collects. Rewards are mostly stated as seconds of the current income, so the tests
// do not depend on the factory's exact earnings.
class OffersInPlay : public GameTest {
protected:
    static std::string Text(std::string_view path) { return playtest::Require(path).Require<Label>().Text(); }
    static bool Shown(std::string_view path) { return CountShown(path) > 0; }
    static double Income() { return FactoryMgr::Instance().CurPerSecondIncome(); }

    void Tap(std::string_view path)
    {
        game.Tap(path);
        game.Run(Settled);
    }

    /// The second tap comes while the window is closing.
    void TapTwice(std::string_view path)
    {
        // The point is taken before the first tap, because afterwards the button may be moving or
        // gone.
        const Vec2 point = playtest::MiddleOf(playtest::Require(path));
        game.TapAt(point);
        game.TapAt(point);
    }

    void AwaitHelicopter()
    {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(game.RunUntil([] { return Shown("AD_Up/Aircraft"); }, 90));
        game.Run(Settled);
    }

    /// The logged lines since the last call that hold that text.
    std::vector<std::string> TakeLines(std::string_view text)
    {
        std::vector<std::string> lines;
        // Taking the log empties it, so lines that do not match are dropped for later calls too.
        // Every line taken is still checked, and an error among them fails the test whatever text
        // was asked for.
        for (const playtest::LogLine& line : game.TakeLog()) {
            EXPECT_NE(line.level, LogLevel::Error) << line.text;
            if (line.text.find(text) != std::string::npos)
                lines.push_back(line.text);
        }
        return lines;
    }

    /// Counts the cash that comes from now on in sums too large to be a sale.
    void WatchRewards()
    {
        Send::RegisterMsg(SendType::GoldChange, this, [this](double change) {
            // The smallest reward watched for is 300 seconds of income, so a limit of 200 seconds
            // lets it through and keeps sales out.
            if (change > Income() * 200)
                rewards.push_back(change);
        });
    }

    std::vector<double> rewards;
};

TEST_F(OffersInPlay, EachSpeedUpRunsAtTheFactorThatWasTapped)
{
    using enum AcceleratedType;
    StartPlaying();
    // Takes the offer by its ad button and checks that the tile gives way to its running clock.
    const auto take = [this](const std::string& tile) {
        Tap("Content/" + tile);
        Tap("Win_ADUpWindow/Root/bg/Btn_ADS");
        EXPECT_FALSE(Shown("Content/" + tile));
        EXPECT_TRUE(Shown("Content/" + tile + "Time"));
    };
    const auto rate = [](AcceleratedType type) { return AcceleratedMgr::Instance().GetAcceleteRate(type); };

    Tap("Content/TruckUp");
    // The window stays open for a while before the ad is taken; its factor must still be the one
    // that the tile showed when tapped.
    game.Run(20);
    EXPECT_THAT(Text("Win_ADUpWindow/Root/bg/txtDesc"), HasSubstr("speed X4"));
    Tap("Win_ADUpWindow/Root/bg/Btn_ADS");
    EXPECT_EQ(Text("ForkliftUp/txtMul"), "x2");
    take("ForkliftUp");
    EXPECT_EQ(Text("TruckUpTime/Time/Text"), "4:59");

    Tap("Content/ExcavatorUp");
    Tap("Win_ADUpWindow/Root/bg/Btn_closed");
    EXPECT_FALSE(Shown("Content/ExcavatorUp")) << "forfeited until the next round";
    EXPECT_EQ(rate(Collect), 1);
    // Long enough for the forfeited tile to come round again, and short enough for the two running
    // speed-ups, which last five minutes, to be still on.
    game.Run(70, 0.1f);
    take("ExcavatorUp");
    // The extra parentheses keep the macro from splitting its argument at the commas inside the
    // braces.
    EXPECT_THAT((std::array{rate(GarbageCar), rate(ProductCar), rate(Collect)}), ElementsAre(4, 2, 4));

    // Five more minutes outlast all three speed-ups. The coarse frame time keeps this long stretch
    // cheap.
    game.Run(300, 0.25f);
    EXPECT_FALSE(Shown("Content/*Time"));
    EXPECT_FALSE(Shown("AD_Up/InterAD"));
}

TEST_F(OffersInPlay, TheSpeedUpIconsFollowTheFactory)
{
    StartPlaying(2);
    EXPECT_EQ(playtest::Require("TruckUp/Icon").Require<Image>().sprite,
              Sprite::Find("UI/addboost_word02/addBoost_truck_w02"));
}

TEST_F(OffersInPlay, TheHelicoptersCashIsPaidOnceOrDeclined)
{
    StartPlaying();
    WatchRewards();
    AwaitHelicopter();
    Tap("AD_Up/Aircraft");
    // Closing the window declines the cash: the helicopter leaves and nothing is paid.
    Tap("Win_FreeCashWindow/Root/bg/Btn_closed");
    game.Run(55, 0.1f);
    EXPECT_FALSE(Shown("AD_Up/Aircraft"));
    EXPECT_THAT(rewards, IsEmpty());

    AwaitHelicopter();
    Tap("AD_Up/Aircraft");
    TapTwice("Win_FreeCashWindow/Root/bg/Btn_ADS");
    EXPECT_THAT(rewards, IsEmpty()) << "not before the icons land";
    game.Run(Landed);
    // Exactly one sum, worth 300 seconds of income, although the button was tapped twice.
    EXPECT_THAT(rewards, ElementsAre(DoubleNear(Income() * 300, 1)));
    EXPECT_FALSE(FreeCashMgr::Instance().NowHasCash());
}

TEST_F(OffersInPlay, DoubleIncomeBanksHalfAnHourAndComesBackAtMidnight)
{
    const std::string window = "Win_DoubleRewardWindow/Root/bg/";
    StartPlaying();
    const double diamonds = Diamonds();
    EXPECT_FALSE(Shown("btnDoubleRV/TimeSlider"));
    Tap("btnDoubleRV");
    EXPECT_EQ(Text(window + "box01/sliderbg/txtTime"), "00:00");

    for (int offer = 1; offer <= 10; ++offer) {
        game.Tap(window + "Btn_ADS");
        // The boxes fill in rounds of five: after offer 4 four are taken, after offer 5 none,
        // after offer 6 one again.
        EXPECT_EQ(CountShown("box02/box/*/Taken"), offer % 5);
        // The leading space matters: without it "0/10" would also be found in "10/10".
        EXPECT_THAT(Text(window + "FreeTimes"), HasSubstr(fmt::format(" {}/10", 10 - offer)));
    }
    EXPECT_EQ(Text(window + "box01/sliderbg/txtTime"), "30:00");
    EXPECT_TRUE(Shown("btnDoubleRV/TimeSlider"));
    game.Run(Landed);
    // Each full round of five gives 20 diamonds, and ten offers make two rounds.
    EXPECT_EQ(Diamonds(), diamonds + 40);

    EXPECT_FALSE(Shown(window + "Btn_ADS"));
    EXPECT_THAT(Text(window + "Btn_CD/Text"), MatchesRegex("[0-9]{2}:[0-9]{2}:[0-9]{2}"));
    Tap(window + "Btn_CD");
    EXPECT_EQ(Text("Win_MsgTipWindow/imgBG/txtTitle"), "Waiting to refresh!");
    // The banked time is already running down while the window is open.
    EXPECT_LT(ProductIncomeMgr::Instance().Timer(), 1800 - Landed);

    // A whole day crosses midnight once, at whatever hour the test is run.
    game.Away(24 * Hour);
    EXPECT_TRUE(game.RunUntil([&] { return Shown(window + "Btn_ADS"); }, 90, 0.1f));
}

TEST_F(OffersInPlay, OfflineEarningsAreCollectedOnceByEveryButton)
{
    const std::string window = "Win_OfflineWindow/Root/bg/";
    StartPlaying();
    WatchRewards();

    // Several absences in one row follow each other without collecting, so their times must add
    // up.
    struct Return {
        std::vector<double> absences;
        const char* text;
        const char* button;
        double secondsOfIncome;
    };
    // The plain button and the close button pay half the income, the ad button all of it. 3665 s
    // away read 01:01:05 and pay 1832.5 s by OK; one and two hours add up to 3 and pay in full by
    // the ad. Thirty years are 262800 hours, of which 10 count, so closing pays 5.
    const Return returns[] = {
        {{Hour + 65}, "Offline: 01:01:05", "bg01/Btn_OK", (Hour + 65) / 2},
        {{Hour, 2 * Hour}, "Offline: 03:00:00", "bg01/Btn_ADS", 3 * Hour},
        {{30 * 365 * 24 * Hour}, "Offline: 262800:00:00, Only received 10 hours of income", "Btn_closed", 5 * Hour},
    };
    for (const Return& back : returns) {
        for (const double seconds : back.absences) {
            WallClock::Set(std::ceil(WallClock::UnixSeconds())); // absences are measured in whole seconds
            game.Away(seconds);
            game.Run(Settled);
        }
        EXPECT_EQ(Text(window + "Time/Text"), back.text);
        TapTwice(window + back.button);
        game.Run(Landed);
        // Taking the sums out with exchange leaves the list empty for the next row.
        EXPECT_THAT(std::exchange(rewards, {}), ElementsAre(DoubleNear(Income() * back.secondsOfIncome, 1)));
        CloseWindows();
    }

    // Under a minute away is too short for the window, and a clock set back by thirty years must
    // not count as an absence either.
    for (const double seconds : {59.0, -30 * 365 * 24 * Hour}) {
        game.Away(seconds);
        EXPECT_FALSE(WindowMgr::IsOpen("OfflineWindow")) << seconds;
    }
}

TEST_F(OffersInPlay, QuittingSoonAfterTheTapLosesNoReward)
{
    StartPlaying();
    const auto quitAfter = [this](int frames) {
        game.Run(frames * playtest::Harness::FrameTime);
        game.Restart();
        CloseWindows();
    };
    // Quits at once, after 20 frames and after 100, to catch the reward at different stages on its
    // way to the counter.
    for (const int frames : {0, 20, 100}) {
        SCOPED_TRACE(frames);
        game.Away(Hour);
        game.Run(Settled);
        double before = Cash();
        game.Tap("Win_OfflineWindow/Root/bg/bg01/Btn_ADS");
        quitAfter(frames);
        // The reward is 3600 seconds of income, so a tolerance of 100 seconds allows for a sale
        // without hiding a missing or doubled reward.
        EXPECT_NEAR(Cash() - before, Income() * Hour, Income() * 100); // a sale may fall in between

        AwaitHelicopter();
        Tap("AD_Up/Aircraft");
        // Read again here, since sales have gone on while the helicopter was awaited.
        before = Cash();
        game.Tap("Win_FreeCashWindow/Root/bg/Btn_ADS");
        quitAfter(frames);
        EXPECT_NEAR(Cash() - before, Income() * 300, Income() * 100);

        // Makes the next ad the fifth of its round, the one that also gives 20 diamonds.
        ProductIncomeMgr::Instance().SeeADtime = 4;
        Tap("btnDoubleRV");
        before = Diamonds();
        game.Tap("Win_DoubleRewardWindow/Root/bg/Btn_ADS");
        quitAfter(frames);
        EXPECT_EQ(Diamonds() - before, 20);
        // The fifth ad banks about five minutes, of which only a few seconds may have run off
        // since.
        EXPECT_GT(ProductIncomeMgr::Instance().Timer(), 290);
    }
}

TEST_F(OffersInPlay, TheRatingIsAskedForOnceAtASecondFloor)
{
    StartPlaying();
    for (const auto& [factoryID, button, dialogs] : {std::tuple(1, "Btn_no", 0), std::tuple(2, "Btn_YES", 1)}) {
        // Forgets the earlier answer before the restart, so that the prompt can come up once more
        // in the second round.
        Preferences::SetInt("HasRate", 0);
        game.Restart();
        CloseWindows();
        Raise(LVProfitType::UnlockFloor, 2, Factory(factoryID));
        game.Run(Settled);
        Tap(std::string("Win_RateWindow/Root/bg/") + button);
        // Only YES asks for the platform's rating dialog, which leaves one line in the log;
        // declining leaves none.
        EXPECT_THAT(TakeLines("ShowRate"), SizeIs(dialogs));
    }
    // This time the answer is kept, so a further floor in another factory must not bring the
    // prompt back.
    game.Restart();
    Raise(LVProfitType::UnlockFloor, 3, Factory(3));
    EXPECT_FALSE(WindowMgr::IsOpen("RateWindow"));
}

TEST_F(OffersInPlay, TheFirstStartReportsItselfOnceAndUnlocksAsTheyCome)
{
    game.Start();
    game.Run(1);
    // Checks only that these events are among those logged; others may be there, in any order.
    EXPECT_THAT(TakeLines("Progress event"),
                IsSupersetOf({EndsWith(" minutes_thousand:0"), EndsWith(" minutes:0"),
                              EndsWith(" LvUpEvents:UnlockFloorLV:1:1"), EndsWith(" LvUpEvents:UnlockWorld:1"),
                              EndsWith(":ad_Total_Reward_LoadFailed:no ad service")}));

    game.Restart();
    game.Run(1);
    // The one-time events must not come again, so each progress line left has to be one of the ad
    // totals. Each also accepts an empty list.
    EXPECT_THAT(TakeLines("Progress event"), Each(HasSubstr("ad_aa_Total_Event")));

    game.Quit();
    game.Reset();
    StartPlaying(2);
    Raise(LVProfitType::UnlockFloor, 3);
    // Here order and number are fixed: the world first, then its second and third floor, one event
    // for each.
    EXPECT_THAT(TakeLines("LvUpEvents:"),
                ElementsAre(EndsWith("UnlockWorld:2"), EndsWith("UnlockFloorLV:2:2"), EndsWith("UnlockFloorLV:2:3")));
}

using CrashDeathTest = OffersInPlay;

// The suite's name ends in DeathTest, which makes GoogleTest run it ahead of the other suites. The
// alias gives it the same fixture.
TEST_F(CrashDeathTest, ASegmentationFaultLeavesTheLastPurchaseInTheSave)
{
    // Sums the levels of every kind, so a purchase shows as one more whichever kind it raised.
    const auto levels = [] {
        int sum = 0;
        for (const LVProfitType type : EnumValues<LVProfitType>())
            sum += Factory().Lv(type);
        return sum;
    };
    StartPlaying();
    CurrencyMgr::Instance().AddCoin(1e6);
    AutoAreaUpgradeWindow::Open(AutoAreaUpgradeType::Factory);
    game.Run(Settled);
    Tap("Btn_upgrade"); // a first level is free
    // Writes everything up to here, so that the one level found later can only come from the
    // purchase made just before the crash.
    Preferences::Flush();
    const int before = levels();
    const double cash = Cash();

    // The block runs in a child process, so the purchase never reaches this process's memory and
    // can come back only through the save. Writing to a page mapped without any access raises a
    // real segmentation fault, and volatile keeps the compiler from dropping the write. The text
    // is looked for in what the child writes to its error stream.
    EXPECT_DEATH(
        {
            game.Tap("Btn_upgrade");
            *static_cast<volatile char*>(mmap(nullptr, 1, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0)) = 1;
        },
        "CarshCallBack");

    // Starts afresh from the save that the child left behind.
    game.Reset();
    game.Start();
    EXPECT_EQ(levels(), before + 1);
    EXPECT_LT(Cash(), cash);
}

} // namespace
} // namespace tide
