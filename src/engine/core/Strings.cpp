/*
 * Cuts text into views without copying characters, so the results last only as long as the text
 * behind them.
 */
#include "engine/core/Strings.h"

#include <algorithm>
#include <cctype>

namespace tide {

std::string_view Trim(std::string_view text)
{
    constexpr std::string_view blanks = " \t\r\n\v\f";
    const auto first = text.find_first_not_of(blanks);
    // Text of blanks alone gives an empty view that still points into `text`.
    if (first == text.npos)
        return text.substr(0, 0);
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // The rest is added even when empty, so there is always at least one piece: "a,,b" gives three
    // and "" gives one.
    pieces.push_back(text);
    return pieces;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    // Texts of different length are unequal. The characters pass as unsigned char because tolower
    // is undefined for other negative values.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

} // namespace tide
