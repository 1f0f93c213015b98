// The clock set back and forth, or wrong and then put right: nothing is paid twice and nothing stays locked for long.
#include "engine/core/WallClock.h"
#include "engine/services/Preferences.h"
#include "framework/save/LocalSave.h"
#include "framework/windows/WindowMgr.h"
#include "monetisation/JqAdMgr.h"
#include "monetisation/NotAdsMgr.h"
#include "screens/chests/ChestMgr.h"
#include "screens/offline/OfflineMgr.h"
#include "screens/sign_in/SignMgr.h"
#include "screens/sign_in/SignWindow.h"
#include "support/GameTest.h"

namespace tide {
namespace {

constexpr double Hour = 3600;
constexpr double Day = 24 * Hour;
constexpr double TenYears = 3652 * Day;
constexpr double Settled = 0.5; // seconds for a window to open or close
constexpr double Landed = 3;    // seconds for flying icons to arrive
constexpr double Slack = 30;    // seconds that the frames run between absences

constexpr float LongFrame = 1.f / 3; // seconds; the longest frame the game takes, for hours of play

/// How the clock moves between two looks at the offline window.
enum class Step {
    Away,   // focus is lost and comes back
    Closed, // the game quits and starts again
    Killed, // the game ends without warning after its periodic save, and starts again
    Played, // frames run for that long
    Slept,  // no frame runs for that long, with the focus kept: the machine sleeps or the game is stopped
    Frame,  // one frame of that long
    Jumped, // the wall clock alone is changed during play
};

class ClockTrips : public GameTest {
protected:
    /// The seconds of income that the offline window pays on coming back after that long, and what the quit left in the
    /// save for the start to pay; 0 when neither pays.
    double ComeBack(double seconds, Step step = Step::Away)
    {
        const double before = OfflineMgr::Instance().Uncollected().cash;
        double owed = 0;
        switch (step) {
        case Step::Away:
            game.Away(seconds);
            break;
        case Step::Closed: {
            const double cash = Cash();
            game.Quit();
            WallClock::Advance(seconds);
            game.Reset();
            owed = LocalSave::GetDouble("OfflineUncollected"); // as the save on disk holds it
            game.Start();
            EXPECT_GE(Cash(), cash + owed - 1) << "the start pays it"; // the save keeps whole cash
            break;
        }
        case Step::Killed:
            Preferences::FlushWhenDue(Preferences::FlushDelay);
            game.Reset();
            WallClock::Advance(seconds);
            game.Start();
            break;
        case Step::Played:
            game.Run(seconds, LongFrame);
            break;
        case Step::Slept:
            game.Sleep(seconds);
            break;
        case Step::Frame:
            game.Run(seconds, static_cast<float>(seconds));
            break;
        case Step::Jumped:
            game.Jump(seconds);
            break;
        }
        game.Run(Settled);
        const double perSecond = FactoryMgr::Instance().CurPerSecondIncome() * OfflineMgr::RewardMul;
        if (!WindowMgr::IsOpen("OfflineWindow"))
            return owed / perSecond;
        const double offered = OfflineMgr::Instance().Uncollected().cash - before;
        game.Tap("Win_OfflineWindow/Root/bg/bg01/Btn_OK");
        game.Run(Landed);
        EXPECT_EQ(OfflineMgr::Instance().Uncollected().cash, 0);
        return (owed + offered) / perSecond;
    }

    /// Starts again after that long, and signs if the window opens by itself. Returns whether it did.
    bool StartAndSign(double secondsClosed)
    {
        game.Restart(secondsClosed);
        game.Run(Settled);
        if (!WindowMgr::IsOpen<SignWindow>())
            return false;
        const int before = SignMgr::Instance().SignDay();
        game.Tap("Btn_Sign");
        game.Run(Landed);
        EXPECT_EQ(SignMgr::Instance().SignDay(), before + 1);
        CloseWindows();
        return true;
    }
};

struct Return {
    double away;   // seconds, negative when the clock is set back
    double earned; // seconds of income
    Step step = Step::Away;
};

struct OfflineTrip {
    const char* name;
    std::vector<Return> returns;
};

TEST_F(ClockTrips, TheSameHourIsPaidOnceHoweverTheClockMoves)
{
    constexpr Step Closed = Step::Closed, Slept = Step::Slept, Jumped = Step::Jumped;
    const OfflineTrip trips[] = {
        {"two hours back and forth", {{2 * Hour, 2 * Hour}, {-2 * Hour, 0}, {2 * Hour, 0}, {Hour, Hour}}},
        {"the same in steps", {{-2 * Hour, 0}, {Hour, 0}, {Hour, 0}, {Hour, Hour}}},
        {"ten years back and forth",
         {{TenYears, 10 * Hour}, {-TenYears, 0}, {TenYears, 0}, {-TenYears, 0}, {TenYears, 0}}},
        // The clock ran ahead and was put right: nothing more is paid until it passes what was paid.
        {"ten years ahead, then right",
         {{TenYears, 10 * Hour}, {-TenYears, 0}, {2 * Hour, 0}, {-Hour, 0}, {Hour, 0}, {TenYears - Hour, Hour}}},
        {"five hours ahead, then right", {{5 * Hour, 5 * Hour}, {-5 * Hour, 0}, {3 * Hour, 0}, {3 * Hour, Hour}}},
        {"days back, a day forward, again and again",
         {{2 * Hour, 2 * Hour},
          {-2 * Day, 0},
          {Day, 0},
          {-25 * Hour, 0},
          {Day, 0},
          {-25 * Hour, 0},
          {Day, 0},
          {28 * Hour, 2 * Hour}}},
        {"closed: ten hours forward, eleven back, again and again",
         {{10 * Hour, 10 * Hour, Closed},
          {-11 * Hour, 0, Closed},
          {10 * Hour, 0, Closed},
          {-11 * Hour, 0, Closed},
          {10 * Hour, 0, Closed},
          {-11 * Hour, 0, Closed},
          {10 * Hour, 0, Closed},
          {4 * Hour, Hour, Closed}}},
        // What was played is not paid as an absence, though the game had no time to say that it went away.
        {"killed after an hour's play", {{Hour + 10, 0, Step::Played}, {Hour, Hour, Step::Killed}}},
        // Time played while the clock stands behind the latest instant moves that instant on as well.
        {"an hour played a day behind, then right",
         {{-Day, 0, Closed}, {Hour, 0, Step::Played}, {Day + 1, 0, Closed}, {Hour, Hour, Closed}}},
        {"ten minutes played far behind, then right",
         {{-TenYears, 0}, {600, 0, Step::Played}, {TenYears, 0}, {Hour, Hour}}},
        {"killed after an hour's play a day behind",
         {{-Day, 0}, {Hour, 0, Step::Played}, {Day, 0, Step::Killed}, {Hour, Hour, Step::Killed}}},
        // Real time in which no frame ran is an absence, though the game kept its focus; the next start does not pay
        // it again.
        {"asleep with the focus kept",
         {{70, 70, Slept}, {59, 0, Slept}, {Hour, Hour, Step::Frame}, {15 * Hour, 10 * Hour, Slept}, {0, 0, Closed}}},
        {"killed after a sleep", {{2 * Hour, 2 * Hour, Slept}, {Hour, Hour, Step::Killed}}},
        // Within a run, a change of the wall clock alone pays nothing and costs no later absence.
        {"nine hours ahead during play, then right",
         {{9 * Hour, 0, Jumped}, {-9 * Hour, 0, Jumped}, {Hour, Hour}, {Hour, Hour, Slept}, {Hour, Hour, Closed}}},
        {"nine hours ahead during play, an hour away, then right",
         {{9 * Hour, 0, Jumped}, {Hour, Hour}, {Hour, Hour, Slept}, {-9 * Hour, 0, Jumped}}},
        {"two hours back during play, then right",
         {{-2 * Hour, 0, Jumped}, {Hour, Hour}, {2 * Hour, 0, Jumped}, {Hour, Hour, Slept}}},
        // Across a restart the wall clock is all there is: behind what was lived, it pays nothing until it passes it.
        {"an hour back at the quit", {{-Hour, 0, Jumped}, {Hour, 0, Closed}, {Hour, Hour, Closed}}},
    };
    Preferences::SetInt("SignInDay", 7); // no sign-in window over the offline one after a restart
    StartPlaying();
    for (const OfflineTrip& trip : trips) {
        SCOPED_TRACE(trip.name);
        for (const auto& [away, earned, step] : trip.returns)
            EXPECT_NEAR(ComeBack(away, step), earned, Slack) << away;
    }
}

// Real time in which no frame ran is an absence whatever looks at the time first after it: the next frame, a loss of
// focus, or the quit, whose share waits in the save, as after a kill, and is paid once at the next start. An honest
// absence after it still pays in full.
TEST_F(ClockTrips, AStallIsPaidWhateverComesBeforeTheNextFrame)
{
    struct Stall {
        const char* name;
        double slept;
        Return next; // the seconds earned count the stall's too
    };
    const Stall stalls[] = {
        {"a frame", 8 * Hour, {1, 8 * Hour, Step::Played}},
        {"a loss of focus", 8 * Hour, {120, 8 * Hour + 120}},
        {"a loss of focus, under a minute", 58, {Hour, Hour}},
        {"the quit", Hour, {600, Hour + 600, Step::Closed}},
        {"the quit, after more than ten hours", 15 * Hour, {Hour, 11 * Hour, Step::Closed}},
        {"the quit, under a minute", 58, {Hour, Hour, Step::Closed}},
    };
    Preferences::SetInt("SignInDay", 7);
    StartPlaying();
    for (const auto& [name, slept, next] : stalls) {
        SCOPED_TRACE(name);
        game.Run(Slack);
        game.Sleep(slept);
        EXPECT_NEAR(ComeBack(next.away, next.step), next.earned, Slack);
        EXPECT_NEAR(ComeBack(Hour, Step::Killed), Hour, Slack) << "and nothing more";
        EXPECT_NEAR(ComeBack(Hour, Step::Closed), Hour, Slack) << "and nothing more";
    }
}

// What was played is lived to the second, so that none of it is paid again as an absence: not after a kill, and not
// while the clock stands behind, where frames that do not divide a second carry their fractions from stamp to stamp.
TEST_F(ClockTrips, EverySecondPlayedIsLivedAndNonePaidAgain)
{
    constexpr double Exact = 1.5; // seconds: the rounding of a stamp and of the absence
    constexpr float OddFrame = 0.3f;
    Preferences::SetInt("SignInDay", 7);
    StartPlaying();
    game.Run(Hour + 50, LongFrame); // and the kill, 50 s into a minute
    EXPECT_NEAR(ComeBack(Hour, Step::Killed), Hour, Exact);

    EXPECT_EQ(ComeBack(-Day), 0);
    game.Run(Hour, OddFrame);
    EXPECT_EQ(ComeBack(Day, Step::Closed), 0);
    EXPECT_NEAR(ComeBack(Hour, Step::Closed), Hour, Exact);
}

TEST_F(ClockTrips, NoDateIsSignedTwice)
{
    const std::vector<std::pair<double, bool>> trips[] = {
        // Each: how long the game stays closed, and whether a day can then be signed.
        {{Day, true}, {-6 * Day, false}, {6 * Day, false}, {Day, true}},
        // A clock that ran ahead and was put right signs again the next day, but not again on the date ahead.
        {{TenYears, true}, {-TenYears, false}, {Day, true}, {TenYears - Day, false}, {Day, true}},
    };
    for (const auto& trip : trips) {
        game.Reset();
        Preferences::DeleteAll();
        StartPlaying();
        ASSERT_TRUE(StartAndSign(Day));
        for (const auto& [closed, signs] : trip) {
            SCOPED_TRACE(closed / Day);
            EXPECT_EQ(StartAndSign(closed), signs);
        }
    }
}

TEST_F(ClockTrips, NoDateRefillsTwice)
{
    struct Daily {
        const char* name;
        int perDay;
        std::function<int()> claimAll; // takes what is left today, and says how much that was
    };
    const Daily dailies[] = {
        {"free chests", ChestMgr::MaxFreeCount,
         [] {
             ChestMgr& chests = ChestMgr::Instance();
             chests.GetRefreshTime(); // refills them when they are due, as the shop does
             const int count = chests.FreeCount();
             for (int i = 0; i < count; ++i)
                 chests.GetFreeChest();
             return count;
         }},
        {"double income", NotAdsMgr::MaxRewardPlusCount,
         [] {
             const int count = NotAdsMgr::Instance().GetRemainRemoveADTime(ADType::DoubleIncome);
             for (int i = 0; i < count; ++i)
                 JqAdMgr::Instance().ShowRewardAD(ADType::DoubleIncome, {});
             return count;
         }},
    };
    const std::vector<std::pair<double, bool>> trips[] = {
        // Each: how long the game stays closed, and whether the day's allowance then comes back.
        {{-Day, false}, {Day, false}, {-Day, false}, {Day, false}, {Day, true}},
        {{TenYears, true}, {-TenYears, false}, {Day, false}, {TenYears - Day, false}, {Day, true}},
    };
    for (const Daily& daily : dailies) {
        SCOPED_TRACE(daily.name);
        for (const auto& trip : trips) {
            game.Reset();
            Preferences::DeleteAll();
            Preferences::SetInt("SignInDay", 7);
            StartPlaying();
            ASSERT_EQ(daily.claimAll(), daily.perDay);
            for (const auto& [closed, refills] : trip) {
                SCOPED_TRACE(closed / Day);
                game.Restart(closed);
                EXPECT_EQ(daily.claimAll(), refills ? daily.perDay : 0);
            }
        }
    }
}

TEST_F(ClockTrips, AClockBefore1970StartsCleanlyAndPays)
{
    WallClock::Set(-365 * Day + 12 * Hour); // noon UTC on 1 January 1969
    StartPlaying();
    for (int start = 0; start < 3; ++start) { // and none of them logs an error
        EXPECT_NEAR(ComeBack(2 * Hour), 2 * Hour, Slack);
        EXPECT_TRUE(StartAndSign(Day)) << start;
    }
}

} // namespace
} // namespace tide
