// Where the game's files are on this machine. Both functions throw if there is no such place.
#pragma once

#include <string>

namespace tide {

/// Beside the program, as in a build; or where installedAssets, relative to the program's folder, leads, as installed.
std::string FindAssetFolder(const std::string& installedAssets);

/// The folder <name> in the user's data folder, usually ~/.local/share.
std::string DefaultSaveFolder(const std::string& name);

} // namespace tide
