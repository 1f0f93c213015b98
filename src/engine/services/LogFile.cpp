#include "engine/services/LogFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace tide {

LogFile::LogFile(size_t largest) : largestFile(largest)
{
    Log::SetSink([this](LogLevel level, std::string_view text) { Write(level, text); });
}

LogFile::~LogFile()
{
    Log::SetSink({});
    if (file >= 0)
        close(file);
}

void LogFile::Open(const std::string& into)
{
    folder = into;
    opened = true;
    StartFile();
    for (const auto& [level, line] : early)
        if (!WriteToFile(line) && level == LogLevel::Info)
            std::fputs(line.c_str(), stderr);
    early = {};
}

void LogFile::Write(LogLevel level, std::string_view text)
{
    std::string line = fmt::format("{}: {}\n", Log::LevelName(level), text);
    const bool kept = opened && WriteToFile(line);
    if (level != LogLevel::Info || (opened && !kept))
        std::fputs(line.c_str(), stderr);
    if (!opened)
        early.emplace_back(level, std::move(line));
}

bool LogFile::WriteToFile(const std::string& line)
{
    if (file >= 0 && written > 0 && written + line.size() > largestFile)
        StartFile();
    if (file < 0)
        return false;
    // One call, so that a kill never cuts a line; what a full disk cuts short is let go.
    if (const ssize_t count = ::write(file, line.data(), line.size()); count > 0)
        written += static_cast<size_t>(count);
    return true;
}

void LogFile::StartFile()
{
    const std::string path = folder + "/" + Name;
    if (file >= 0)
        close(file);
    file = -1;
    written = 0;
    if (std::rename(path.c_str(), (folder + "/" + PreviousName).c_str()) == 0 || errno == ENOENT)
        file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0644);
    if (file < 0)
        std::fprintf(stderr, "warning: cannot keep the log in %s (%s), so all of it comes here\n", path.c_str(),
                     std::strerror(errno));
}

} // namespace tide
