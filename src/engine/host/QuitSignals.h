// The signals by which a desktop or a shell asks the game to end.
#pragma once

#include <functional>

namespace tide::QuitSignals {

/// From now on SIGINT, SIGTERM, SIGHUP (its terminal was closed), SIGQUIT and SIGUSR1 ask for the orderly quit of the
/// window's close button, and SIGPIPE and SIGXFSZ are ignored: a closed pipe on standard output or error, or a file
/// past the size limit, is no reason to lose the game. The first thing `main` does, so that one which comes while the
/// game starts ends it the same way.
void Catch();
/// Whether one of them has come since `Catch`.
bool HaveCome();
/// Runs `task` in a copy of the process, in a process group of its own, and waits until it ends: for a wait that no
/// quit of the game's can end, such as a message box. Where one of the caught signals comes first, the copy's group (a
/// box's own process too) is ended, and then the game at once, by that signal. Where one came already, or no copy can
/// be made, the task is not run. The copy's group ends with the game too, however the game ends, a kill among them.
void RunApart(const std::function<void()>& task);

} // namespace tide::QuitSignals
