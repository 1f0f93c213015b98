/*
 * Checks the text form of dates, the limits of the calendar and the local clock.
 */
#include "engine/core/WallClock.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace tide {
namespace {

TEST(DateTime, SavedTextComesBackTheSame)
{
    const std::pair<DateTime, const char*> cases[] = {
        {{2026, 12, 20}, "12/20/2026 12:00:00 AM"},
        {{2028, 2, 29, 12, 5, 9}, "2/29/2028 12:05:09 PM"},
        {{1969, 12, 31, 23, 59, 59}, "12/31/1969 11:59:59 PM"},
    };
    for (const auto& [date, text] : cases) {
        EXPECT_EQ(date.ToText(), text);
        EXPECT_EQ(DateTime::Parse(text), date);
    }
    for (const char* text :
         {"", "soon", "2/30/2026", "13/1/2026", "1/1/0", "1/1/2026 13:00:00 PM", "1/1/2026 1:00:00 XM"})
        EXPECT_EQ(DateTime::Parse(text), std::nullopt) << text;
}

TEST(DateTime, StaysWithinTheCalendar)
{
    EXPECT_EQ(DateTime::FromUnixSeconds(1e300).ToText(), "12/31/9999 11:59:59 PM");
    // Hours run on past 24, and the fraction of the last second is dropped.
    EXPECT_EQ(HoursMinutesSeconds(26 * 3600 + 67.9), "26:01:07");
}

TEST(WallClock, LocalTimeFollowsTheZone)
{
    const char* zone = std::getenv("TZ");
    // Copied, because setenv may overwrite the text that getenv points to.
    const std::string zoneBefore = zone ? zone : "";
    // POSIX counts zones westwards, so -9 means nine hours ahead of UTC: 14:59:30 becomes
    // 23:59:30, and 30 seconds more reach the next day.
    setenv("TZ", "EAST-9", 1);
    WallClock::Set(DateTime(2026, 12, 20, 14, 59, 30).UnixSeconds());
    EXPECT_EQ(WallClock::Today(), DateTime(2026, 12, 20));
    WallClock::Advance(30);
    EXPECT_EQ(WallClock::Now(), DateTime(2026, 12, 21));
    EXPECT_EQ(WallClock::UtcNow(), DateTime(2026, 12, 20, 15));

    WallClock::Release();
    zone ? setenv("TZ", zoneBefore.c_str(), 1) : unsetenv("TZ");
}

} // namespace
} // namespace tide
