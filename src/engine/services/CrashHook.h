// Saves the game when the process is about to die of a fatal signal.
#pragma once

namespace tide {

/// From now on a crash flushes the preference store, unless a `WholeStep` is under way, writes `lastWords` (a literal,
/// with its line feed) to standard error and, as an error, to the log file, and then takes its usual course. Calling
/// it again only changes the words.
void InstallCrashHook(const char* lastWords = "");

} // namespace tide
