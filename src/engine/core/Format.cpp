/*
 * Writes numbers by digit pattern and fills composite formats. FormatList finds the placeholders,
 * AppendArgument picks the argument and its pattern, and FormatArg::ToText writes it, through
 * ByPattern if there is a pattern and General if a floating-point number has none. ByPattern
 * rounds decimal digits held as text, not the binary value, so halves round as a reader expects.
 */
#include "engine/core/Format.h"

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"

#include <algorithm>
#include <fmt/format.h>

namespace tide {
namespace {

constexpr int FloatDigits = 7;
constexpr int DoubleDigits = 15;

/// The digits of a magnitude, with the decimal point standing after the first `point` of them.
struct Decimal {
    std::string digits;
    int point = 0;

    // Takes a finite magnitude and a precision of at least 2, since the digits are cut out around
    // the point of the scientific form. 12.5 at 7 digits is "1.250000e+01", which gives the digits
    // "1250000" and a point of 1 + 1 = 2.
    Decimal(double magnitude, int precision)
    {
        const std::string scientific = fmt::format("{:.{}e}", magnitude, precision - 1); // d.ddde+xx
        const auto exponentAt = scientific.find('e');
        digits = scientific[0] + scientific.substr(2, exponentAt - 2);
        point = ParseInt(std::string_view(scientific).substr(exponentAt + 1)).value() + 1;
    }

    // Cuts the digits after `decimals` places and carries upward if the first one dropped is 5 or
    // more. `kept` may be zero or negative for small numbers: 0.6 to no decimals keeps no digit,
    // yet its carry still makes 1.
    void RoundTo(int decimals)
    {
        const int kept = point + decimals;
        bool carry = At(kept) >= '5';
        digits.resize(std::clamp(kept, 0, static_cast<int>(digits.size())));
        for (auto digit = digits.rbegin(); carry && digit != digits.rend(); ++digit) {
            carry = *digit == '9';
            *digit = carry ? '0' : *digit + 1;
        }
        // The carry ran through every kept digit, as when 9.96 to one decimal turns "99" into
        // "00". The new leading digit makes it "100" with the point after two, so 10.0.
        if (carry) {
            digits.insert(digits.begin(), '1');
            ++point;
        }
    }

    // Places outside the stored digits read as '0', which supplies both leading and trailing
    // zeros.
    char At(int index) const { return index >= 0 && index < static_cast<int>(digits.size()) ? digits[index] : '0'; }
    bool IsZero() const { return digits.find_first_not_of('0') == digits.npos; }
};

std::string NonFiniteText(double value)
{
    return std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
}

std::string ByPattern(double value, int precision, std::string_view pattern)
{
    if (!std::isfinite(value))
        return NonFiniteText(value);

    const auto wholePattern = pattern.substr(0, pattern.find('.'));
    // The min keeps substr in range for a pattern without a point, whose fraction is then empty.
    const auto fractionPattern = pattern.substr(std::min(wholePattern.size() + 1, pattern.size()));
    const int leastWhole = static_cast<int>(std::ranges::count(wholePattern, '0'));
    const int leastDecimals = static_cast<int>(std::ranges::count(fractionPattern, '0'));
    int decimals = static_cast<int>(fractionPattern.size());

    Decimal number(std::abs(value), precision);
    number.RoundTo(decimals);
    // Drops trailing zeros down to the places marked '0': 2.5 by "0.0#" starts with two decimals
    // and ends with one.
    while (decimals > leastDecimals && number.At(number.point + decimals - 1) == '0')
        --decimals;

    // Tested after rounding, so -0.04 by "0.0" gives "0.0" without a minus.
    std::string text = value < 0 && !number.IsZero() ? "-" : "";
    // A zero has no whole digits of its own, so "#" writes nothing for it and "0" writes one.
    const int whole = std::max(number.IsZero() ? 0 : number.point, leastWhole);
    // Places count from the decimal point, negative to its left. For 7 by "00" they are -2 and -1,
    // giving "07". Without decimals the loop ends before place 0, so no point is written.
    for (int place = -whole; place < decimals; ++place) {
        if (place == 0)
            text += '.';
        text += number.At(number.point + place);
    }
    return text;
}

std::string General(double value, int precision)
{
    if (!std::isfinite(value))
        return NonFiniteText(value);
    // Zero is handled apart because a negative zero would be written "-0".
    return value == 0 ? "0" : fmt::format("{:.{}G}", value, precision);
}

/// Appends the argument that "1" or "1:#0.0" names. False if there is none.
bool AppendArgument(std::string& text, std::string_view placeholder, std::span<const FormatArg> args)
{
    const auto number = placeholder.substr(0, placeholder.find(':'));
    const int index = ParseInt(number).value_or(-1);
    if (index < 0 || index >= std::ssize(args))
        return false;
    text += args[index].ToText(placeholder.substr(std::min(number.size() + 1, placeholder.size())));
    return true;
}

} // namespace

std::string FormatNumber(double value, std::string_view pattern)
{
    return ByPattern(value, DoubleDigits, pattern);
}
std::string FormatNumber(float value, std::string_view pattern)
{
    return ByPattern(value, FloatDigits, pattern);
}

std::string FormatArg::ToText(std::string_view pattern) const
{
    // Without a pattern an integer is written exactly; with one it passes through a double and
    // keeps 15 significant digits.
    if (const auto* number = std::get_if<std::int64_t>(&value))
        return pattern.empty() ? std::to_string(*number) : FormatNumber(*number, pattern);
    if (const auto* number = std::get_if<float>(&value))
        return pattern.empty() ? General(*number, FloatDigits) : FormatNumber(*number, pattern);
    if (const auto* number = std::get_if<double>(&value))
        return pattern.empty() ? General(*number, DoubleDigits) : FormatNumber(*number, pattern);
    // Text ignores the pattern.
    return std::get<std::string>(value);
}

std::string FormatList(std::string_view format, std::span<const FormatArg> args)
{
    std::string text;
    for (std::size_t at = 0; at < format.size(); ++at) {
        const char letter = format[at];
        if (letter != '{' && letter != '}') {
            // Doubled braces are tested before placeholders, so "{{0}}" gives "{0}".
            text += letter;
        } else if (at + 1 < format.size() && format[at + 1] == letter) {
            text += format[++at];
        } else {
            // A lone '}' is treated like a '{' that never closes. One bad placeholder discards the
            // text built so far.
            const auto close = letter == '{' ? format.find('}', at) : format.npos;
            if (close == format.npos || !AppendArgument(text, format.substr(at + 1, close - at - 1), args)) {
                Log::Error("Bad format \"{}\" for {} arguments", format, args.size());
                return std::string(format);
            }
            at = close;
        }
    }
    return text;
}

} // namespace tide
