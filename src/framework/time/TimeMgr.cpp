/*
 * Keeps two stored values, the minutes played and the latest date seen, and turns dates into Unix
 * time. Init loads both values, and until it has run Update only adds up time. After that Update
 * closes a minute at a time: it saves the count, reports it to the missions and checks the date.
 * The timestamp functions use none of this state.
 */
#include "framework/time/TimeMgr.h"

#include "engine/core/Numbers.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "framework/Enums.h"
#include "framework/bus/ReportMission.h"
#include "framework/save/LocalSave.h"

namespace tide {
namespace {

constexpr std::string_view CountMinuteKey = "CountMinute";
constexpr std::string_view LastDateKey = "LAST_DATE_TIME";
constexpr float SecondsPerMinute = 60;

} // namespace

void TimeMgr::Init()
{
    initialised = true;
    countMinute = LocalSave::GetInt(CountMinuteKey, 0, {0});
    // Written back, or a missing or unreadable date would be "today" at every start and no day would ever pass.
    SetLastDateTime(LocalSave::GetDate(LastDateKey, WallClock::Today()));
    CheckDayInterval();
}

void TimeMgr::Update()
{
    countTime += Time::Delta();
    if (countTime < SecondsPerMinute || !initialised) // before Init, saving would overwrite the stored count
        return;
    // What lies beyond 60 seconds is dropped, not carried over: at 60.02 the next minute still
    // starts from 0.
    countTime = 0;
    // The sum is taken in double, because adding 1 to the largest int would overflow.
    countMinute = ToInt(countMinute + 1.0);
    LocalSave::SetInt(CountMinuteKey, countMinute);
    ReportMission(MissionType::PlayTime, 1);
    CheckDayInterval();
}

void TimeMgr::CheckDayInterval()
{
    const DateTime today = WallClock::Today();
    // A clock set back gives a negative difference, so the later date stays and no message goes
    // out until today has passed it. A jump of several days sends a single message.
    if (today.DaysSince(lastDateTime) <= 0)
        return;
    // Stored before the message goes out, so a receiver that reads LastDateTime gets the new date.
    SetLastDateTime(today);
    Send::SendMsg(SendType::DayGoby);
}

void TimeMgr::SetLastDateTime(DateTime date)
{
    lastDateTime = date;
    LocalSave::SetDate(LastDateKey, date);
}

std::int64_t TimeMgr::GetTimeStamp(bool inSeconds)
{
    return GetTimeStamp(WallClock::UtcNow(), inSeconds);
}

std::int64_t TimeMgr::GetTimeStamp(DateTime date, bool inSeconds)
{
    return inSeconds ? ToInt64(RoundHalfEven(date.UnixSeconds())) : date.UnixMilliseconds();
}

DateTime TimeMgr::TimeSpanToDateTime(std::int64_t seconds)
{
    return DateTime::FromUnixSeconds(static_cast<double>(seconds));
}

} // namespace tide
