// Conversions between numbers and from text that are defined for every input, however large or malformed.
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace tide {

/// Drops the fraction. A value out of range gives the nearest limit; "not a number" gives 0.
template <std::signed_integral Integer>
constexpr Integer SaturatingCast(double value)
{
    using Limits = std::numeric_limits<Integer>;
    if (value != value)
        return 0;
    if (value >= static_cast<double>(Limits::max()))
        return Limits::max();
    if (value <= static_cast<double>(Limits::min()))
        return Limits::min();
    return static_cast<Integer>(value);
}

constexpr int ToInt(double value)
{
    return SaturatingCast<int>(value);
}
constexpr std::int64_t ToInt64(double value)
{
    return SaturatingCast<std::int64_t>(value);
}

/// The nearest whole number; 2.5 gives 2 and 3.5 gives 4.
inline double RoundHalfEven(double value)
{
    return std::nearbyint(value);
}
inline int RoundToInt(double value)
{
    return ToInt(RoundHalfEven(value));
}
inline int FloorToInt(double value)
{
    return ToInt(std::floor(value));
}
inline int CeilToInt(double value)
{
    return ToInt(std::ceil(value));
}

// The parsers allow a sign and surrounding blanks, and give nothing unless the whole text is a number in range.
std::optional<int> ParseInt(std::string_view text);
/// Reads what ParseDouble reads, "1,767,000,000" and "1.767e9" as well, and gives nothing unless it is whole and in
/// range. Written out digit by digit it reads exactly, beyond the 2^53 up to which a double holds every whole number.
std::optional<std::int64_t> ParseInt64(std::string_view text);
/// "." is the decimal point, "," separates groups of three digits in the whole part ("1,234", never "12,34"), and an
/// exponent is allowed. The result is always finite.
std::optional<double> ParseDouble(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

} // namespace tide
