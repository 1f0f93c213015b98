/*
 * Describes the application to the host and hands over control; the host gets StartGame as a
 * callback, and its result becomes the exit code.
 */
#include "app/Game.h"
#include "engine/host/Host.h"
#include "engine/host/QuitSignals.h"

int main(int argc, char** argv)
{
    // Comes first so that a quit signal during start-up is already caught.
    tide::QuitSignals::Catch();
    const tide::Application tidebrick{.title = "Tidebrick",
                                      .name = "tidebrick",
                                      .version = TIDEBRICK_VERSION,
                                      .installedAssets = TIDEBRICK_INSTALLED_ASSETS,
                                      .icon = "Atlas/app/icon.png",
                                      .start = tide::StartGame};
    return tide::RunApplication(tidebrick, argc, argv);
}
