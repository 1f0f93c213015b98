// The kit's log lines, each " Kestrane/tag: message", thinned out by a level of its own.
#pragma once

#include "engine/core/LogSwitch.h"

#include <string>
#include <string_view>

namespace tide {

enum class JqLogLevel { Error, Warning, Debug };

namespace JqLog {

/// The tag of the kit's start-up.
inline constexpr std::string_view BootTag = "JqKestrane";

/// Also switches the log on.
void Initialize(JqLogLevel level);

void Log(std::string_view tag, std::string_view message);
void LogW(std::string_view tag, std::string_view message);
void LogE(std::string_view tag, std::string_view message);
std::string Format(std::string_view tag, std::string_view message);

// These three concern the whole game's log.
inline void EnableLogs()
{
    Log::SetEnabled(true);
}
inline void DisableLogs()
{
    Log::SetEnabled(false);
}
inline bool IsLogsEnabled()
{
    return Log::IsEnabled();
}

} // namespace JqLog
} // namespace tide
