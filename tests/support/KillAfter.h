// Runs part of a test in a copy of the process and kills that copy with SIGKILL as soon as the part is done, as a
// player or the system ends the game without warning. What it wrote to disk stays for the test to read.
#pragma once

#include <functional>

namespace tide {

/// Runs `body` in a child process, which hands back what `body` returns and is then killed. Throws if the child ends
/// by itself.
double KillAfter(const std::function<double()>& body);

} // namespace tide
