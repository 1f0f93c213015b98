// The clock set back and forth, or wrong and then put right: nothing is paid twice and nothing stays locked for long.
#include "engine/core/WallClock.h"
#include "engine/services/Preferences.h"
#include "framework/windows/WindowMgr.h"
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

class ClockTrips : public GameTest {
protected:
    /// The seconds of income that the offline window pays on coming back after that long; 0 when it does not open.
    double ComeBack(double seconds)
    {
        const double before = OfflineMgr::Instance().Uncollected().cash;
        game.Away(seconds);
        game.Run(Settled);
        if (!WindowMgr::IsOpen("OfflineWindow"))
            return 0;
        const double offered = OfflineMgr::Instance().Uncollected().cash - before;
        game.Tap("Win_OfflineWindow/Root/bg/bg01/Btn_OK");
        game.Run(Landed);
        EXPECT_EQ(OfflineMgr::Instance().Uncollected().cash, 0);
        return offered / (FactoryMgr::Instance().CurPerSecondIncome() * OfflineMgr::RewardMul);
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
};

struct OfflineTrip {
    const char* name;
    std::vector<Return> returns;
};

TEST_F(ClockTrips, OfflineTimeIsPaidOnceAndAClockPutRightLocksLittle)
{
    const OfflineTrip trips[] = {
        {"two hours back and forth", {{2 * Hour, 2 * Hour}, {-2 * Hour, 0}, {2 * Hour, 0}, {Hour, Hour}}},
        {"the same in steps", {{-2 * Hour, 0}, {Hour, 0}, {Hour, 0}, {Hour, Hour}}},
        {"ten years back and forth",
         {{TenYears, 10 * Hour}, {-TenYears, 0}, {TenYears, 0}, {-TenYears, 0}, {TenYears, 0}}},
        // The clock ran ahead and was put right: what follows pays as ever, and trips after it pay nothing twice.
        {"ten years ahead, then right",
         {{TenYears, 10 * Hour}, {-TenYears, 0}, {2 * Hour, 2 * Hour}, {-Hour, 0}, {Hour, 0}, {Hour, Hour}}},
        {"five hours ahead, then right", {{5 * Hour, 5 * Hour}, {-5 * Hour, 0}, {3 * Hour, 0}, {3 * Hour, Hour}}},
    };
    StartPlaying();
    for (const OfflineTrip& trip : trips) {
        SCOPED_TRACE(trip.name);
        for (const auto& [away, earned] : trip.returns)
            EXPECT_NEAR(ComeBack(away), earned, Slack) << away;
    }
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
