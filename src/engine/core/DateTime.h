// A reading of a calendar and clock. It has no time zone: it is local or UTC according to where it came from.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tide {

class DateTime {
public:
    static constexpr std::int64_t SecondsPerDay = 86'400;
    /// The first second of the year 1 and the last of the year 9999. Readings never leave those years.
    static constexpr std::int64_t MinUnixSeconds = -62'135'596'800;
    static constexpr std::int64_t MaxUnixSeconds = 253'402'300'799;

    /// 1970-01-01 00:00.
    DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime FromUnixSeconds(double seconds);

    /// Seconds since 1970-01-01 00:00, to the millisecond.
    double UnixSeconds() const { return static_cast<double>(milliseconds) / 1000; }
    std::int64_t UnixMilliseconds() const { return milliseconds; }

    /// The midnight at which this day began.
    DateTime Date() const;
    DateTime AddSeconds(double seconds) const { return FromUnixSeconds(UnixSeconds() + seconds); }
    DateTime AddDays(double days) const { return AddSeconds(days * SecondsPerDay); }
    double SecondsSince(DateTime earlier) const
    {
        return static_cast<double>(milliseconds - earlier.milliseconds) / 1000;
    }
    /// Whole days, rounded toward zero.
    int DaysSince(DateTime earlier) const;

    /// "12/20/2026 12:00:00 AM", the form in which dates are saved.
    std::string ToText() const;
    /// Reads that form; the time may be left out or be on the 24-hour clock.
    static std::optional<DateTime> Parse(std::string_view text);

    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t milliseconds = 0;
};

/// A span as "hh:mm:ss". The hours go on past 24; a negative span reads as zero.
std::string HoursMinutesSeconds(double seconds);

} // namespace tide
