/*
 * Moves two clocks by hand and watches what TimeMgr makes of them. Time::Advance supplies the
 * seconds played, while WallClock::Advance and the time given to Restart move the calendar.
 * Results show in the saved "LAST_DATE_TIME" and "CountMinute" and in counted messages. The wall
 * clock starts at noon on 15 June, so a quarter of a day leads to 6 PM and half a day to midnight.
 */
#include "engine/core/WallClock.h"
#include "framework/save/LocalSave.h"
#include "framework/time/TimeMgr.h"
#include "framework/time/TimeUpdateGapMgr.h"
#include "framework/tools/ToolMgr.h"
#include "support/FrameworkTest.h"

namespace tide {
namespace {

constexpr double Day = DateTime::SecondsPerDay;

class ClockTest : public FrameworkTest {
protected:
    static void Play(int seconds)
    {
        // Four frames make a second, and 0.25 has an exact binary form, so 59 seconds add up to
        // exactly 59 with no rounding near the minute.
        for (int frame = 0; frame < seconds * 4; ++frame) {
            Time::Advance(0.25f);
            TimeMgr::Instance().Update();
        }
    }

    /// The number of `DayGoby` that start-up sends after the game was closed for that long.
    int DayChangesAfter(double secondsClosed)
    {
        Restart(secondsClosed);
        // Counting starts before Init, because Init itself sends the message. The reference makes
        // the return read the count as it stands afterwards.
        const int& changes = CountMessages(SendType::DayGoby);
        TimeMgr::Instance().Init();
        return changes;
    }
};

TEST_F(ClockTest, StartUpNoticesOnlyALaterDate)
{
    EXPECT_EQ(DayChangesAfter(0), 0);
    EXPECT_EQ(LocalSave::GetString("LAST_DATE_TIME"), "6/15/2026 12:00:00 AM");
    EXPECT_EQ(DayChangesAfter(Day / 4), 0);
    EXPECT_EQ(DayChangesAfter(Day / 4), 1);
    // From midnight on 16 June the clock goes back to the 13th and then returns to the 16th.
    // Neither start counts, so the earlier date must not have replaced the later one in the save.
    EXPECT_EQ(DayChangesAfter(-3 * Day), 0);
    EXPECT_EQ(DayChangesAfter(3 * Day), 0);
}

TEST_F(ClockTest, DaysPassAgainAfterAnUnreadableDate)
{
    LocalSave::SetString("LAST_DATE_TIME", "yesterday");
    // The bad text costs one error and no day change. A readable date must then have taken its
    // place, or the start a day later could not count as a change.
    EXPECT_EQ(DayChangesAfter(0), 0);
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(DayChangesAfter(Day), 1);
}

TEST_F(ClockTest, EachPlayedMinuteIsCountedAndLooksAtTheDate)
{
    LocalSave::SetInt("CountMinute", 41);
    TimeMgr::Instance().Init();
    const int& changes = CountMessages(SendType::DayGoby);
    const int& reports = CountMessages(SendType::MissionValueAdd);
    // The date moves after Init, so only the check made during play can notice it. That check
    // comes with the 60th second, not before.
    WallClock::Advance(Day);
    Play(59);
    EXPECT_EQ(changes + reports, 0);
    Play(1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(LocalSave::GetInt("CountMinute"), 42);
}

TEST_F(ClockTest, AMinuteOfLoadingLeavesTheSavedCountAlone)
{
    LocalSave::SetInt("CountMinute", 41);
    // Init has not been called in this test, so even a full minute of updates must not write over
    // the 41.
    Play(61);
    EXPECT_EQ(LocalSave::GetInt("CountMinute"), 41);
}

TEST_F(ClockTest, TheNextDayComesAtMidnightAfterTheLatestDateSeen)
{
    const std::pair<const char*, const char*> rows[] = {
        // What the save holds, and the countdown at 6 PM on 15 June.
        {"6/15/2026 12:00:00 AM", "06:00:00"},
        {"6/16/2026 12:00:00 AM", "30:00:00"}, // a date ahead of the clock, which was set back
        {"6/16/2026 3:30:00 PM", "30:00:00"},  // a time of day, which does not move the midnight
    };
    WallClock::Advance(Day / 4);
    // From 6 PM on the 15th, the midnight that begins the 16th is 6 hours away. If the 16th was
    // already seen, the next day is the 17th, which is 24 hours later, whatever time of day the
    // save holds.
    for (const auto& [saved, countdown] : rows) {
        LocalSave::SetString("LAST_DATE_TIME", saved);
        TimeMgr::Instance().Init();
        EXPECT_EQ(ToolMgr::GetNexDayIntervalDes(), countdown) << saved;
    }
}

TEST_F(ClockTest, TheGateOpensOnceASecond)
{
    // The frames end 0.3, 0.6, 0.9 and so on up to 2.4 seconds into the loop. The gate opens at
    // 0.3, 1.2 and 2.1, just 0.9 apart. A gate that waited a full second after each opening would
    // open at 1.5 instead and drift.
    std::string frames;
    for (int i = 0; i < 8; ++i) {
        Time::Advance(0.3f);
        TimeUpdateGapMgr::Instance().Update();
        frames += TimeUpdateGapMgr::Instance().UpdateAtThisFrame() ? 'x' : '.';
    }
    EXPECT_EQ(frames, "x..x..x.");
}

} // namespace
} // namespace tide
