// Where the log goes while the game plays: every line to a file in the save folder, where a bug report finds it, and
// only what may need the player to the terminal.
#pragma once

#include "engine/core/Log.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tide {

/// Takes the log's lines for as long as it lives. Warnings and errors reach standard error at once; every line, those
/// logged before `Open` too, goes to the file. Each line is written whole as it comes, so a kill loses none.
class LogFile {
public:
    static constexpr const char* Name = "log.txt";
    /// The run before or, for a long run, the file that filled up before the present one.
    static constexpr const char* PreviousName = "log.previous.txt";
    static constexpr size_t LargestFile = 1 << 20; // bytes; past it the file becomes the previous one

    explicit LogFile(size_t largestFile = LargestFile);
    /// Sends the log to standard error again.
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    /// Moves the last run's file aside as the previous one and starts a new one in the folder, which the caller holds
    /// locked so that no other copy of the game writes there. If the file cannot be made, every line goes to standard
    /// error, as without a file.
    void Open(const std::string& folder);

    /// Puts a line into the file alone, for what the caller tells the terminal in words of its own.
    void Keep(LogLevel level, std::string_view text);

    /// Appends an error line to the file of the log that lives, if it has one, by signal-safe calls only: for the last
    /// words of a crash. `text` ends with its line feed.
    static void ErrorFromSignal(const char* text) noexcept;

private:
    void Write(LogLevel level, std::string_view text);
    /// Returns whether the line went into the file.
    bool WriteToFile(const std::string& line);
    /// Moves the full or last file aside and opens a new one; if it cannot, says so and the file is given up.
    void StartFile();
    /// Closes the file, so that no signal handler writes into it any more.
    void CloseFile();

    size_t largestFile;
    std::string folder;
    int file = -1;
    size_t written = 0; // bytes in the present file
    bool opened = false;
    std::vector<std::pair<LogLevel, std::string>> early; // lines before Open
};

} // namespace tide
