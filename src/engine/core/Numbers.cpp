/*
 * Reads numbers through from_chars, which must use up the whole trimmed text. Reals and 64-bit
 * integers first pass through WithoutGroupCommas; plain ints do not, so ParseInt refuses "1,234".
 */
#include "engine/core/Numbers.h"

#include "engine/core/Strings.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <string>
#include <vector>

namespace tide {
namespace {

template <class Number>
std::optional<Number> ParseWhole(std::string_view text)
{
    text = Trim(text);
    // from_chars takes no leading plus, so one is dropped here. "+-5" keeps its plus and is
    // refused; without it the text would read as -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // "12px" parses as 12 but stops short of `end`, so it gives nothing.
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

/// The text without the commas that separate the groups of its whole part: groups of three digits, the first of one to
/// three. Nothing if a comma stands anywhere else, so that "12,34" is not read as 1234.
std::optional<std::string> WithoutGroupCommas(std::string_view text)
{
    text = Trim(text);
    // Commas are looked for only before the point or exponent. One further on, as in "1.5,0",
    // stays in the text and makes from_chars stop early.
    const std::string_view whole = text.substr(0, text.find_first_of(".eE"));
    if (whole.find(',') == whole.npos)
        return std::string(text);
    const std::string_view digits = whole.substr(std::min(whole.find_first_not_of("+-"), whole.size()));
    const std::vector<std::string_view> groups = Split(digits, ',');
    const auto isGroup = [](std::string_view group, size_t least) {
        return group.size() >= least && group.size() <= 3 && group.find_first_not_of("0123456789") == group.npos;
    };
    // "-1,234,567" gives the groups 1, 234 and 567. Split returns at least one piece, so front()
    // is there to read.
    if (!isGroup(groups.front(), 1) ||
        !std::all_of(groups.begin() + 1, groups.end(), [&](std::string_view group) { return isGroup(group, 3); }))
        return std::nullopt;
    std::string plain(text);
    const auto wholeEnd = plain.begin() + static_cast<std::ptrdiff_t>(whole.size());
    plain.erase(std::remove(plain.begin(), wholeEnd, ','), wholeEnd);
    return plain;
}

template <class Real>
std::optional<Real> ParseReal(std::string_view text)
{
    const std::optional<std::string> plain = WithoutGroupCommas(text);
    const auto value = plain ? ParseWhole<Real>(*plain) : std::nullopt;
    // from_chars also reads "inf" and "nan", which are refused here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

} // namespace

std::optional<int> ParseInt(std::string_view text)
{
    return ParseWhole<int>(text);
}
std::optional<std::int64_t> ParseInt64(std::string_view text)
{
    const std::optional<std::string> plain = WithoutGroupCommas(text);
    if (!plain)
        return std::nullopt;
    // Fails for "1.767e9", where the integer ends at the point; the way through double below then
    // gives 1767000000.
    if (const auto exact = ParseWhole<std::int64_t>(*plain))
        return exact;
    constexpr double Bound = 0x1p63; // one past the largest int64; the smallest is its negative
    const std::optional<double> real = ParseDouble(text);
    // The range is checked before the cast because casting a double that does not fit the integer
    // is undefined.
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
