// Another program, run for the length of a test.
#pragma once

#include "support/TempFolder.h"

#include <chrono>
#include <functional>
#include <optional>
#include <sys/types.h>
#include <vector>

namespace tide {

/// Returns whether the condition came true within a minute, asking it again at each step.
bool Eventually(const std::function<bool()>& condition, std::chrono::milliseconds step = std::chrono::milliseconds(20));

class Process {
public:
    explicit Process(std::vector<std::string> command);
    /// Ends the program if it is still running.
    ~Process();

    void Signal(int signal) const;
    /// Whether the program has set a handler for that signal, as the kernel tells.
    bool Catches(int signal) const;
    /// Waits for the end. Negative if the program was killed by that signal; nothing if it does not end.
    std::optional<int> ExitStatus();

    /// The processes that hold its standard output or error open, the program and whatever it left behind.
    std::vector<pid_t> HoldingItsStreams() const;

    std::string Output() const { return streams.Read("out"); }
    std::string Errors() const { return streams.Read("errors"); }

private:
    TempFolder streams;
    pid_t id = 0;
    std::optional<int> status;
};

} // namespace tide
