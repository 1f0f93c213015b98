// The game as its host sees it.
#pragma once

#include <string>
#include <vector>

namespace tide {

/// Lets templates name the game's components. `StartGame` does it too; call it to load templates without a game.
void RegisterGameTags();

/// Creates the first scene. The engine must have been started; loading begins with the next frame.
void StartGame();

/// Whether loading is over and play, or the first-play guide, has begun.
bool GameIsLoaded();

std::string GameStateName();
/// The class names of the open windows, in opening order.
std::vector<std::string> OpenWindowNames();
/// False if no such window could be opened.
bool OpenWindowByName(const std::string& className);

} // namespace tide
