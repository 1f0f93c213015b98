// Runs a game in a window: its command line, its main loop and its end.
#pragma once

#include <string>

namespace tide {

struct Application {
    std::string title;
    std::string name; // of the program, and of its folders
    std::string version;
    std::string installedAssets; // the assets' folder, relative to the installed program's
    std::string icon;            // a PNG among the assets
    void (*start)();             // creates the first scene
};

/// Returns the exit status. Whatever keeps the game from starting is told in one line on standard error, and in a
/// message box too where there is a display, but for a mistake in the command line, which exits with status 2. A
/// --version or --help that cannot be written, as into a full disk, exits with status 1.
int RunApplication(const Application& application, int argc, const char* const* argv);

} // namespace tide
