// Moving a file that stands in the game's way to a name of its own, where the player finds it as it was.
#pragma once

#include <cstddef>
#include <span>

namespace tide {

/// The longest name that SetAside makes, with its terminating zero.
inline constexpr std::size_t SetAsideNameSize = 64;

/// Renames `name` in the folder to the first of `{stem}1{extension}`, `{stem}2{extension}` ... that is free, and puts
/// that name in `aside`. Returns 0, or the errno of the failure. Only signal-safe calls, and nothing allocated.
int SetAside(int folder, const char* name, const char* stem, const char* extension,
             std::span<char, SetAsideNameSize> aside) noexcept;

} // namespace tide
