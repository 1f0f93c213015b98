/*
 * Converts between calendar fields, saved text and a count of milliseconds since 1970, the only
 * state of a DateTime. The calendar work is left to std::chrono, and text is split into triples of
 * numbers that are checked before a reading is built.
 */
#include "engine/core/DateTime.h"

#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <fmt/format.h>

namespace tide {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t MillisecondsPerDay = DateTime::SecondsPerDay * 1000;
constexpr int LastYear = 9999;

chrono::year_month_day CalendarDay(int year, int month, int day)
{
    return chrono::year(year) / month / day;
}

/// Reads "12/20/2026" or "23:59:00": three numbers from 0 to their limits.
std::optional<std::array<int, 3>> ParseTriple(std::string_view text, char separator, std::array<int, 3> limits)
{
    const auto pieces = Split(text, separator);
    if (pieces.size() != limits.size())
        return std::nullopt;
    std::array<int, 3> numbers{};
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        // A piece that is no number becomes -1 and fails the same range check as a negative one.
        numbers[i] = ParseInt(pieces[i]).value_or(-1);
        if (numbers[i] < 0 || numbers[i] > limits[i])
            return std::nullopt;
    }
    return numbers;
}

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
{
    // A day past the end of its month runs on into the next: 30 February 2025 becomes 2 March.
    // Parse therefore checks the date before it comes here.
    const auto instant = chrono::sys_days(CalendarDay(year, month, day)) + chrono::hours(hour) +
                         chrono::minutes(minute) + chrono::seconds(second);
    milliseconds = chrono::milliseconds(instant.time_since_epoch()).count();
}

DateTime DateTime::FromUnixSeconds(double seconds)
{
    DateTime reading;
    // AddSeconds and AddDays come through here as well, so they stop at the same limits.
    reading.milliseconds =
        std::clamp(ToInt64(std::round(seconds * 1000)), MinUnixSeconds * 1000, MaxUnixSeconds * 1000);
    return reading;
}

DateTime DateTime::Date() const
{
    DateTime midnight;
    // Floor, not plain division, which rounds toward zero: -1 ms belongs to 31 December 1969 and
    // gives day -1, where division would give day 0.
    midnight.milliseconds =
        chrono::floor<chrono::days>(chrono::milliseconds(milliseconds)).count() * MillisecondsPerDay;
    return midnight;
}

int DateTime::DaysSince(DateTime earlier) const
{
    return static_cast<int>((milliseconds - earlier.milliseconds) / MillisecondsPerDay);
}

std::string DateTime::ToText() const
{
    const chrono::year_month_day day(chrono::sys_days(chrono::days(Date().milliseconds / MillisecondsPerDay)));
    const int seconds = ToInt(SecondsSince(Date()));
    const int hour = seconds / 3600;
    // The hour runs from 0 to 23 and is shown as 12, 1 to 11, twice: 0 gives 11 % 12 + 1 = 12, and
    // 13 gives 24 % 12 + 1 = 1.
    return fmt::format("{}/{}/{:04} {}:{:02}:{:02} {}", unsigned(day.month()), unsigned(day.day()), int(day.year()),
                       (hour + 11) % 12 + 1, seconds / 60 % 60, seconds % 60, hour < 12 ? "AM" : "PM");
}

std::optional<DateTime> DateTime::Parse(std::string_view text)
{
    const auto words = Split(Trim(text), ' ');
    const bool twelveHours = words.size() == 3;
    const auto date = ParseTriple(words[0], '/', {12, 31, LastYear});
    // Three words mean that AM or PM follows the time, which lowers the limit of the hour to 12.
    const auto time = ParseTriple(words.size() > 1 ? words[1] : "0:0:0", ':', {twelveHours ? 12 : 23, 59, 59});
    if (!date || !time || words.size() > 3)
        return std::nullopt;

    const auto [month, day, year] = *date;
    auto [hour, minute, second] = *time;
    // The limits let through zeros and days such as 31 April, which ok() rejects. Year 0 is valid
    // to chrono but lies before the first year of a reading.
    if (year == 0 || !CalendarDay(year, month, day).ok())
        return std::nullopt;
    if (twelveHours) {
        const bool afternoon = EqualsIgnoringCase(words[2], "PM");
        if (!afternoon && !EqualsIgnoringCase(words[2], "AM"))
            return std::nullopt;
        // 12 counts as 0 here, so 12 AM gives 0, 12 PM gives 12 and 1 PM gives 13.
        hour = hour % 12 + (afternoon ? 12 : 0);
    }
    return DateTime(year, month, day, hour, minute, second);
}

std::string HoursMinutesSeconds(double seconds)
{
    // Raised to zero before the split, so no part can be negative. 90061 seconds give "25:01:01".
    const std::int64_t whole = std::max<std::int64_t>(ToInt64(seconds), 0);
    return fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

} // namespace tide
