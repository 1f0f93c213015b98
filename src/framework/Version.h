// The game's version, as the log and the analytics give it.
#pragma once

namespace tide {

inline constexpr const char* AppVersion = "1.2.2";

} // namespace tide
