/*
 * Adds up frame time into minutes, stores each full one and reports it. The count and the first
 * date outlast the run, and counting ends at the limit.
 */
#include "monetisation/kit/JqSDKTime.h"

#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/services/Preferences.h"
#include "monetisation/kit/Kestrane.h"

namespace tide {
namespace {

constexpr float SecondsPerMinute = 60;
constexpr int TimeLimit = 300;    // minutes
constexpr int FirstDayLimit = 50; // minutes that are also reported as played on the first day

constexpr std::string_view CountMinuteKey = "JqSDK_COUNT_MINUTE_KEY";
constexpr std::string_view FirstTimeKey = "JqSDK_FIRST_TIME_KEY";
constexpr std::string_view CountDayKey = "JqSDK_COUNT_DAY_KEY";

DateTime UtcToday()
{
    return WallClock::UtcNow().Date();
}

} // namespace

void JqSDKTime::OnStart()
{
    countDay = Preferences::GetInt(CountDayKey, 0);
    countMinutes = Preferences::GetInt(CountMinuteKey, -1);
    // The default of -1 tells a first start from a stored count of 0. `CountMinute(0)` then stores
    // 0, so the date is written only once.
    if (countMinutes < 0) {
        Preferences::SetString(FirstTimeKey, UtcToday().ToText());
        CountMinute(0);
    }
    firstTime = DateTime::Parse(Preferences::GetString(FirstTimeKey)).value_or(UtcToday());
    CheckDay();
}

void JqSDKTime::OnUpdate()
{
    if (countMinutes >= TimeLimit)
        return;
    countTime += Time::Delta();
    if (countTime < SecondsPerMinute)
        return;
    countTime = 0;
    // Counted before the day is checked: a minute that ends just after midnight UTC is still
    // reported as one of the first day.
    CountMinute(countMinutes + 1);
    CheckDay();
}

void JqSDKTime::CountMinute(int minutes)
{
    countMinutes = minutes;
    Preferences::SetInt(CountMinuteKey, minutes);
    Kestrane::TrackCustomEvent("minutes_thousand", Kestrane::Values{minutes});
    if (countDay <= 0 && minutes <= FirstDayLimit)
        Kestrane::TrackCustomEvent("minutes", Kestrane::Values{minutes});
}

void JqSDKTime::CheckDay()
{
    if (countDay >= 1)
        return;
    // Compares dates, not hours: a first start at 23:59 UTC gives 1 two minutes later.
    countDay = UtcToday().DaysSince(firstTime);
    Preferences::SetInt(CountDayKey, countDay);
}

} // namespace tide
