// Where the game's files are on this machine. Both functions throw if there is no such place.
#pragma once

#include <string>

namespace tide {

/// Beside the program, as in a build; or in share/<name> next to the program's folder, as installed.
std::string FindAssetFolder(const std::string& name);

/// The folder <name> in the user's data folder, usually ~/.local/share.
std::string DefaultSaveFolder(const std::string& name);

} // namespace tide
