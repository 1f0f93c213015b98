// The files that ship with the game, by their path below the assets folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tide::Assets {

/// The folder is "assets" beside the program until it is set. It outlasts a teardown of the game.
void SetFolder(std::string folder);
const std::string& Folder();
/// Looks in `folder` before the assets folder, until the game is torn down. For the fixtures of tests and tools.
void AddOverlay(std::string folder);

/// Where the file is on disk; nothing when it does not exist.
std::optional<std::string> Locate(std::string_view path);
std::optional<std::string> Read(std::string_view path);

} // namespace tide::Assets
