#include "engine/services/LogFile.h"

#include "engine/services/SetAside.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tide {
namespace {

/// The file of the log that lives, for a signal handler; -1 while there is none.
std::atomic<int> fileForSignals = -1;
static_assert(std::atomic<int>::is_always_lock_free);

/// Sets aside a folder at the previous file's name, which no file can replace. Returns the line that tells so, or
/// empty if there was none or it could not be moved.
std::string SetAsideFolder(const std::string& folder)
{
    const std::string path = folder + "/" + LogFile::PreviousName;
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0 || !S_ISDIR(status.st_mode))
        return {};
    const int at = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (at < 0)
        return {};
    std::array<char, SetAsideNameSize> aside{};
    const int error = SetAside(at, LogFile::PreviousName, "log.damaged-", ".txt", aside);
    close(at);
    if (error != 0)
        return {};
    return fmt::format("warning: {} is a folder, which no log can replace; it was set aside as {}\n", path,
                       aside.data());
}

} // namespace

LogFile::LogFile(size_t largest) : largestFile(largest)
{
    Log::SetSink([this](LogLevel level, std::string_view text) { Write(level, text); });
}

LogFile::~LogFile()
{
    Log::SetSink({});
    CloseFile();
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

void LogFile::Keep(LogLevel level, std::string_view text)
{
    std::string line = fmt::format("{}: {}\n", Log::LevelName(level), text);
    if (!opened)
        early.emplace_back(level, std::move(line));
    else
        WriteToFile(line);
}

void LogFile::ErrorFromSignal(const char* text) noexcept
{
    const int into = fileForSignals;
    constexpr std::string_view Level = "error: ";
    char line[512];
    const size_t length = std::min(std::strlen(text), sizeof line - Level.size());
    if (into < 0 || length == 0)
        return;
    std::memcpy(line, Level.data(), Level.size());
    std::memcpy(line + Level.size(), text, length);
    [[maybe_unused]] const auto written = ::write(into, line, Level.size() + length); // one call, one whole line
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
    const std::string previous = folder + "/" + PreviousName;
    CloseFile();
    written = 0;
    bool moved = std::rename(path.c_str(), previous.c_str()) == 0 || errno == ENOENT;
    // Told here, as the log cannot log while it starts its file.
    const std::string setAside = moved ? std::string() : SetAsideFolder(folder);
    if (!setAside.empty()) {
        std::fputs(setAside.c_str(), stderr);
        moved = std::rename(path.c_str(), previous.c_str()) == 0 || errno == ENOENT;
    }
    if (moved)
        file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0644);
    if (file < 0)
        std::fprintf(stderr, "warning: cannot keep the log in %s (%s), so all of it comes here\n", path.c_str(),
                     std::strerror(errno));
    else if (!setAside.empty())
        WriteToFile(setAside);
    fileForSignals = file;
}

void LogFile::CloseFile()
{
    fileForSignals = -1;
    if (file >= 0)
        close(file);
    file = -1;
}

} // namespace tide
