/*
 * Plays the guide from a new player's first start to the main screen, following the hints,
 * ignoring the upgrades, idling, tapping at random or leaving midway. Progress is read as a step
 * number, derived from the type of the guide's current step. The fixture acts until a wanted step
 * is reached, and its waits record the time and the camera's zoom under the step in which they
 * began. Tests then compare these records and the state of the factory.
 */
#include "app/Game.h"
#include "autoplay/Hands.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/scene/Camera.h"
#include "engine/services/Preferences.h"
#include "engine/ui/Image.h"
#include "guide/GuideMgr.h"
#include "guide/GuideWindow.h"
#include "guide/steps/ClosingSteps.h"
#include "guide/steps/FloorSteps.h"
#include "guide/steps/HarbourSteps.h"
#include "guide/steps/UpgradeSteps.h"
#include "screens/missions/MissionMgr.h"
#include "support/GameTest.h"

#include <typeindex>

namespace tide {
namespace {

using testing::ElementsAre;

constexpr float FrameTime = 1.f / 30, LongFrame = 1.f / 3;
constexpr double FourMinutes = 240;
constexpr int StepCount = 11;
constexpr std::string_view SpeedButton = "Btn_AddSpeed";

/// Counted from 1; one more than the last once the guide is over.
int Step()
{
    // Listed in the order in which the guide runs them, as the position gives the number. A type
    // that is not listed would be numbered 12, the same as a finished guide, so a new step has to
    // be entered here and counted in StepCount.
    static const std::array<std::type_index, StepCount> steps{
        typeid(GuideShipAndCorp), typeid(GuideCollect), typeid(GuideLVUp),    typeid(GuideCar),
        typeid(GuideLVUp_2),      typeid(GuideWorker),  typeid(GuideProduct), typeid(GuidePackCar),
        typeid(GuideLVUp_3),      typeid(GuideOrder),   typeid(GuideOver)};
    const GuideStep* step = GuideMgr::Instance().CurStep.get();
    return step ? static_cast<int>(std::ranges::find(steps, typeid(*step)) - steps.begin()) + 1 : StepCount + 1;
}

/// A new player who does only what the screen says: reads each hint and taps, holds the speed button, and taps where
/// the hand points.
class FirstPlayTest : public GameTest {
protected:
    /// False when that step has not been reached in four minutes.
    bool FollowTo(int step)
    {
        // The limit is in played seconds, which only Wait adds up. Time that a test runs directly
        // through game does not use up the four minutes.
        for (const double limit = secondsPlayed + FourMinutes; Step() < step && secondsPlayed < limit;)
            Act();
        return Step() >= step;
    }
    bool FollowToTheEnd() { return FollowTo(StepCount + 1) && GameStateName() == "Main"; }

    double readingTime = 4; // seconds
    bool buysUpgrades = true;
    double secondsPlayed = 0;
    // Indexed by step number without an offset: 1 to 11 for the steps and 12 for the time after
    // the guide, with place 0 left empty.
    std::array<double, StepCount + 2> secondsIn{};
    std::array<float, StepCount + 2> lastZoomIn{};

private:
    void Act()
    {
        // A player who buys nothing looks at the sheet for a second and closes it, whatever the
        // guide points at.
        if (!buysUpgrades && WindowMgr::IsOpen("AutoAreaUpgradeWindow")) {
            Wait(1);
            game.Tap("Win_AutoAreaUpgradeWindow/Root/bg/Btn_closed");
            Wait(0.3);
        } else {
            // Hands its pauses to Wait, so that the time spent reading hints is recorded too and
            // ends with the step.
            playtest::Hands(game, FrameTime).FollowGuide(readingTime, [this](double seconds) { Wait(seconds); });
        }
    }

    /// Ends early when the step does.
    void Wait(double seconds)
    {
        // Kept from the start of the wait, so the frame in which the guide moves on is still
        // booked to the step that it ended. A full wait of one second is 30 frames.
        const int step = Step();
        for (double waited = 0; waited < seconds && Step() == step; waited += FrameTime) {
            game.Frame(FrameTime);
            secondsPlayed += FrameTime;
            secondsIn.at(step) += FrameTime;
            lastZoomIn.at(step) = Camera::Main()->size;
        }
    }
};

class FirstPlayOnScreen : public FirstPlayTest, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(FirstPlayOnScreen, DoingAsToldShowsEveryStepAndEndsOnTheMainScreen)
{
    Screen::Resize(GetParam().first, GetParam().second);
    game.Start();
    // Already set while the first step shows, so a start after leaving midway goes to the main
    // game and not through the guide again.
    EXPECT_EQ(Preferences::GetInt("HasGuide", 0), 1);
    EXPECT_EQ(CountShown("Unlock_UIs*"), 0);

    ASSERT_TRUE(FollowToTheEnd()) << "stuck in step " << Step();
    // The camera size at the end of each step. The list starts at place 0 and steps at 1, so step
    // 6 is compared with zooms[5], which is 40.
    const std::array<float, StepCount> zooms{100, 70, 70, 70, 70, 40, 40, 50, 70, 70, 70};
    for (int step = 1; step <= StepCount; ++step) {
        EXPECT_GT(secondsIn[step], 0.6) << "step " << step;
        EXPECT_NEAR(lastZoomIn[step], zooms[step - 1], 2) << "step " << step;
    }
    // Three hints of 4 seconds make 12, so more than 22 leaves at least ten seconds for following
    // the truck.
    EXPECT_GT(secondsIn[4], 3 * readingTime + 10) << "the truck was not followed to the pool";

    using enum LVProfitType;
    for (const auto level : {GarbageCollectorNum, GarbageCollectorSpeed, TranslatorNum, WorkerDealSpeed, AddIncome})
        EXPECT_EQ(Factory().Lv(level), 1) << EnumName(level);
    EXPECT_GT(Cash(), 0);
    EXPECT_GT(MissionMgr::Instance().GetMissionInfo(2)->CurValue(), 0) << "no tap under the hand hit the forklift";
    EXPECT_EQ(CountShown("Unlock_UIs*"), 1);
    EXPECT_THAT(OpenWindowNames(), ElementsAre("BattleWindow", "SignWindow"));

    CloseWindows();
    game.Tap("OrderUnlockUI/No_bld/Canvas/lock_Free/btn");
    game.Run(2);
    EXPECT_THAT(SignsUnderBars(), testing::IsEmpty()) << "once the order system is bought";
}

// Height over width is about 1.78, 2.17 and 1.33, so both a narrow and a broad screen are covered.
INSTANTIATE_TEST_SUITE_P(Sizes, FirstPlayOnScreen,
                         testing::Values(std::pair(750, 1334), std::pair(1080, 2340), std::pair(1536, 2048)));

TEST_F(FirstPlayTest, ClosingTheUpgradeWindowWithoutBuyingMovesOn)
{
    buysUpgrades = false;
    game.Start();
    ASSERT_TRUE(FollowToTheEnd()) << "stuck in step " << Step();
    EXPECT_EQ(Factory().Lv(LVProfitType::AddIncome), 0);
}

TEST_F(FirstPlayTest, WaitingFiveMinutesAtEveryStepStallsNothing)
{
    // With a collector from the start its raft sails at once, and is long gone when the welcome is tapped away.
    Preferences::SetInt("113_UpgradeLv_LVInfo", 1);
    game.Start();
    while (Step() <= StepCount) {
        // Idles in 900 frames of a third of a second, which keeps five minutes cheap to simulate.
        game.Run(300, LongFrame);
        // The guide may have moved on by itself during the wait, so the goal is the step after the
        // present one. If it has ended, the goal is 11 + 1 = 12, which is already reached.
        ASSERT_TRUE(FollowTo(std::min(Step(), StepCount) + 1)) << "stuck in step " << Step();
    }
    EXPECT_EQ(GameStateName(), "Main");
}

TEST_F(FirstPlayTest, APlayerWhoTapsAtRandomGetsThrough)
{
    game.Start();
    // At most 3000 taps with 0.2 seconds after each, ten minutes of waiting in all; the loop stops
    // as soon as the guide is over.
    for (int taps = 0; taps < 3000 && Step() <= StepCount; ++taps) {
        game.TapAt({Random::Range(0.f, Screen::Size().x), Random::Range(0.f, Screen::Size().y)});
        game.Run(0.2, 0.1f);
    }
    EXPECT_EQ(GameStateName(), "Main") << "stuck in step " << Step();
}

TEST_F(FirstPlayTest, TheSpeedButtonWorksWhileHeldAndWhileItsBarRunsDown)
{
    game.Start();
    ASSERT_TRUE(FollowTo(2));
    int framesHurried = 0;
    GuideWindow::Instance().ShowSpeedButton([&] { ++framesHurried; });
    const Image& fill = playtest::Require("SpeedSlider/slider").Require<Image>();

    // A hold of 0.1 seconds fills a fifth of the bar, and 0.15 seconds after release the bar has
    // run out and is hidden.
    game.Tap(SpeedButton, 0.1);
    EXPECT_NEAR(fill.Fill(), 0.2, 0.05);
    game.Run(0.15);
    EXPECT_EQ(CountShown("SpeedSlider"), 0);

    framesHurried = 0;
    game.Tap(SpeedButton, 1);
    EXPECT_EQ(CountShown("SpeedSlider"), 1);
    game.Run(1);
    // One second held and half a second for the full bar to run down, at 60 frames a second, make
    // 90 calls. The count was set back to zero above so that the short tap is not included.
    EXPECT_NEAR(framesHurried, 1.5 * 60, 2);
}

class FirstPlayLeftAt : public FirstPlayTest, public testing::WithParamInterface<int> {};

TEST_P(FirstPlayLeftAt, TheNextStartIsAWorkingFactory)
{
    readingTime = 1;
    game.Start();
    ASSERT_TRUE(FollowTo(GetParam()));
    game.Restart(3600);
    EXPECT_THAT(OpenWindowNames(), ElementsAre("BattleWindow", "SignWindow"));
    EXPECT_EQ(CountShown("Unlock_UIs*"), 1);
    // Expected even when the guide was left at step 1, so the next start has to supply what the
    // skipped steps would have brought.
    EXPECT_EQ(Factory().Lv(LVProfitType::UnlockOrderSystem), 1);
    EXPECT_EQ(Factory().Lv(LVProfitType::TranslatorNum), 1);
    // Cash has to rise with no further tap, which shows that the factory earns by itself.
    const double cash = Cash();
    EXPECT_TRUE(game.RunUntil([&] { return Cash() > cash; }, FourMinutes, 0.1f));
}

INSTANTIATE_TEST_SUITE_P(Steps, FirstPlayLeftAt, testing::Values(1, 3, 5, 8, 11));

} // namespace
} // namespace tide
