// Cutting and comparing text. The results are views into the text given.
#pragma once

#include <string_view>
#include <vector>

namespace tide {

/// The text without white space at either end.
std::string_view Trim(std::string_view text);

/// The pieces between separators, empty ones included.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// Compares ASCII letters without regard to case.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

} // namespace tide
