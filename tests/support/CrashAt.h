// Runs part of a test in a copy of the process that dies of a fatal signal at a chosen point, as a fault there would
// end the game. What it wrote to disk stays for the test to read.
#pragma once

#include <array>
#include <bit>
#include <functional>
#include <string>

namespace tide {

#if defined(__x86_64__)
inline constexpr bool CanBreak = true;
#else
inline constexpr bool CanBreak = false; ///< so a test that needs a breakpoint is skipped
#endif

#if defined(TIDEBRICK_SANITIZE)
inline constexpr bool Sanitized = true; ///< a sanitizer reports a fatal signal and exits with 1 in its place
#else
inline constexpr bool Sanitized = false;
#endif

struct Ending {
    bool crashed = false; ///< it died of a signal, or exited with 1 where a sanitizer reported one
    int signal = 0;       ///< the signal it died of, or 0
    std::string errors;   ///< all that it wrote to standard error
};

/// Runs `body` in a child process. With a function, the child gets SIGSEGV as it enters that function for the `call`th
/// time (where `CanBreak`); without one, `body` is expected to fault by itself.
Ending RunToCrash(const std::function<void()>& body, const void* function = nullptr, int call = 1);

/// The first instruction of a method that is not virtual.
template <class Method>
const void* EntryOf(Method method)
{
    static_assert(sizeof(Method) == 2 * sizeof(void*), "a method is its address and an adjustment of `this`");
    return std::bit_cast<std::array<const void*, 2>>(method)[0];
}

} // namespace tide
