// The signals by which a desktop or a shell asks the game to end, beside the two that SDL turns into its quit event.
#pragma once

namespace tide::QuitSignals {

/// From now on SIGHUP (its terminal was closed), SIGQUIT and SIGUSR1 ask for the same orderly quit as SIGINT and
/// SIGTERM, and SIGPIPE is ignored: a closed pipe on standard output or error is no reason to lose the game.
void Catch();
/// Whether one of them has come since `Catch`.
bool HaveCome();

} // namespace tide::QuitSignals
