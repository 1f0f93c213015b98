#include "engine/core/Numbers.h"

#include "engine/core/Strings.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace tide {
namespace {

template <class Number>
std::optional<Number> ParseWhole(std::string_view text)
{
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

/// The text without the commas that separate the groups of its whole part.
std::string WithoutGroupCommas(std::string_view text)
{
    std::string plain(text);
    const auto wholePartEnd = plain.begin() + std::min(plain.find_first_of(".eE"), plain.size());
    plain.erase(std::remove(plain.begin(), wholePartEnd, ','), wholePartEnd);
    return plain;
}

template <class Real>
std::optional<Real> ParseReal(std::string_view text)
{
    const auto value = ParseWhole<Real>(WithoutGroupCommas(text));
    return value && std::isfinite(*value) ? value : std::nullopt;
}

} // namespace

std::optional<int> ParseInt(std::string_view text)
{
    return ParseWhole<int>(text);
}
std::optional<std::int64_t> ParseInt64(std::string_view text)
{
    if (const auto exact = ParseWhole<std::int64_t>(WithoutGroupCommas(text)))
        return exact;
    constexpr double Bound = 0x1p63; // one past the largest int64; the smallest is its negative
    const std::optional<double> real = ParseDouble(text);
    if (!real || std::trunc(*real) != *real || *real < -Bound || *real >= Bound)
        return std::nullopt;
    return static_cast<std::int64_t>(*real);
}
std::optional<double> ParseDouble(std::string_view text)
{
    return ParseReal<double>(text);
}
std::optional<float> ParseFloat(std::string_view text)
{
    return ParseReal<float>(text);
}

} // namespace tide
