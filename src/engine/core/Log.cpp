#include "engine/core/Log.h"

#include <cstdio>

namespace tide::Log {
namespace {

Sink& CurrentSink()
{
    static Sink sink;
    return sink;
}

} // namespace

void SetSink(Sink sink)
{
    CurrentSink() = std::move(sink);
}

void Write(LogLevel level, std::string_view text)
{
    if (CurrentSink())
        CurrentSink()(level, text);
    else
        std::fprintf(stderr, "%s: %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
}

const char* LevelName(LogLevel level)
{
    constexpr const char* Names[] = {"info", "warning", "error"};
    return Names[static_cast<int>(level)];
}

} // namespace tide::Log
