// The signals by which a desktop or a shell asks the game to end.
#pragma once

namespace tide::QuitSignals {

/// From now on SIGINT, SIGTERM, SIGHUP (its terminal was closed), SIGQUIT and SIGUSR1 ask for the orderly quit of the
/// window's close button, and SIGPIPE is ignored: a closed pipe on standard output or error is no reason to lose the
/// game. The first thing `main` does, so that one which comes while the game starts ends it the same way.
void Catch();
/// Whether one of them has come since `Catch`.
bool HaveCome();
/// Gives the five caught ones their default action again, for a wait that no quit can end, such as a message box.
void Release();

} // namespace tide::QuitSignals
