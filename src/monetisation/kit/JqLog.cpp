/*
 * Filters the kit's messages by level, gives them their prefix and hands them to the engine's log.
 * One shared threshold serves all callers, and it lets only errors through until `Initialize` sets
 * it.
 */
#include "monetisation/kit/JqLog.h"

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"

namespace tide::JqLog {
namespace {

struct Threshold : Singleton<Threshold> {
    JqLogLevel level = JqLogLevel::Error;
};

void Write(JqLogLevel needed, LogLevel as, std::string_view tag, std::string_view message)
{
    // Levels rise from Error (0) to Debug (2). A threshold of Warning (1) passes errors and
    // warnings but drops debug lines, since 1 >= 2 is false.
    if (Threshold::Instance().level >= needed)
        Log::Write(as, Format(tag, message));
}

} // namespace

void Initialize(JqLogLevel level)
{
    Threshold::Instance().level = level;
    EnableLogs();
}

void Log(std::string_view tag, std::string_view message)
{
    Write(JqLogLevel::Debug, LogLevel::Info, tag, message);
}

void LogW(std::string_view tag, std::string_view message)
{
    Write(JqLogLevel::Warning, LogLevel::Warning, tag, message);
}

void LogE(std::string_view tag, std::string_view message)
{
    Write(JqLogLevel::Error, LogLevel::Error, tag, message);
}

std::string Format(std::string_view tag, std::string_view message)
{
    return fmt::format(" Kestrane/{}: {}", tag, message);
}

} // namespace tide::JqLog
