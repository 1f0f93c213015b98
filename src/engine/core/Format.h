// Texts that the player reads or the save holds: numbers by digit pattern, and "{0}"-style composite formats.
// The decimal point is always "." whatever the device's language.
#pragma once

#include "engine/core/NamedEnum.h"

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace tide {

/// Writes a number by a pattern such as "0", "00", "#0.0" or "##.##": "0" is a digit that is always written and "#"
/// one that is written when it matters. The value's 15-digit decimal is rounded half away from zero, so 1.005 gives
/// "1.01" where printf gives "1.00".
std::string FormatNumber(double value, std::string_view pattern);
/// The same for the 7 digits that a float has.
std::string FormatNumber(float value, std::string_view pattern);
template <std::integral Integer>
std::string FormatNumber(Integer value, std::string_view pattern)
{
    return FormatNumber(static_cast<double>(value), pattern);
}

/// One argument of a composite format.
class FormatArg {
public:
    FormatArg(float number) : value(number) {}
    FormatArg(double number) : value(number) {}
    FormatArg(bool flag) : value(flag ? "True" : "False") {}
    FormatArg(const char* text) : value(text) {}
    FormatArg(std::string_view text) : value(std::string(text)) {}
    FormatArg(std::string text) : value(std::move(text)) {}
    template <std::integral Integer>
    FormatArg(Integer number) : value(static_cast<std::int64_t>(number))
    {
    }
    template <NamedEnum E>
    FormatArg(E member) : value(EnumName(member))
    {
    }

    /// Without a pattern a float has at most 7 significant digits and a double 15, and neither has trailing zeros.
    std::string ToText(std::string_view pattern = {}) const;

private:
    std::variant<std::int64_t, float, double, std::string> value;
};

inline std::string ToText(const FormatArg& value)
{
    return value.ToText();
}

/// Replaces "{1}" or "{1:#0.0}" by that argument, and "{{" and "}}" by a brace. A bad format is logged as an error and
/// returned as it stands.
std::string FormatList(std::string_view format, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view format, const Args&... args)
{
    return FormatList(format, std::array<FormatArg, sizeof...(Args)>{FormatArg(args)...});
}

} // namespace tide
