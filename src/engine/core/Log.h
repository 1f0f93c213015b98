// The log, the engine's one exception type, and the guard that turns an exception into a log line.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tide {

enum class LogLevel { Info, Warning, Error };

namespace Log {

using Sink = std::function<void(LogLevel, std::string_view)>;

/// Sends all lines to `sink`, or to standard error when it is empty. The sink outlasts a teardown of the game.
void SetSink(Sink sink);
void Write(LogLevel level, std::string_view text);
const char* LevelName(LogLevel level);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args)
{
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args)
{
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args)
{
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace Log

/// Something that had to be there is not, or is malformed. The message names it.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args)
{
    throw Error(fmt::format(format, std::forward<Args>(args)...));
}

/// Runs a callback. An exception ends it and is logged, and the caller goes on.
template <class Callback>
void Guarded(Callback&& callback)
{
    try {
        callback();
    } catch (const std::exception& error) {
        Log::Write(LogLevel::Error, error.what());
    }
}

} // namespace tide
