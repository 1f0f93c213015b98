/*
 * Passes each line to the sink, or to standard error while none is set, unless the switch is off.
 */
#include "engine/core/Log.h"

#include "engine/core/LogSwitch.h"

#include <cstdio>

namespace tide::Log {
namespace {

bool switchedOn = true;

Sink& CurrentSink()
{
    // Built at first use, so code that runs during static initialisation can log too.
    static Sink sink;
    return sink;
}

} // namespace

void SetSink(Sink sink)
{
    CurrentSink() = std::move(sink);
}

void SetEnabled(bool enabled)
{
    switchedOn = enabled;
}

bool IsEnabled()
{
    return switchedOn;
}

void Write(LogLevel level, std::string_view text)
{
    if (!switchedOn)
        return;
    if (CurrentSink())
        CurrentSink()(level, text);
    else
        std::fprintf(stderr, "%s: %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
}

const char* LevelName(LogLevel level)
{
    // Indexed by LogLevel, so the order must match the enum.
    constexpr const char* Names[] = {"info", "warning", "error"};
    return Names[static_cast<int>(level)];
}

} // namespace tide::Log
