// The game's version, as the log and the analytics give it. The build takes it from the project's one version.
#pragma once

namespace tide {

extern const char* const AppVersion;

} // namespace tide
