// Counts the minutes played, notices a change of the local date, and converts instants to Unix timestamps.
#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Singleton.h"

namespace tide {

class TimeMgr : public Singleton<TimeMgr> {
public:
    void Init();
    void Update();
    /// Sends `DayGoby` if the date has moved on. Runs at start-up and then once a played minute.
    void CheckDayInterval();

    int CountMinute() const { return countMinute; }
    DateTime LastDateTime() const { return lastDateTime; }

    /// Now, as Unix time in seconds or else milliseconds, rounded to the nearest.
    static std::int64_t GetTimeStamp(bool inSeconds = true);
    /// The same for a reading, whose time zone is not converted.
    static std::int64_t GetTimeStamp(DateTime date, bool inSeconds = true);
    static DateTime TimeSpanToDateTime(std::int64_t seconds);

private:
    void SetLastDateTime(DateTime date);

    bool initialised = false;
    int countMinute = 0;
    float countTime = 0; ///< seconds towards the next minute
    DateTime lastDateTime;
};

} // namespace tide
