#include "engine/host/Host.h"

#include "engine/Engine.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/host/DeviceServices.h"
#include "engine/host/Folders.h"
#include "engine/host/MainLoop.h"
#include "engine/host/Options.h"
#include "engine/host/QuitSignals.h"
#include "engine/services/LogFile.h"
#include "engine/services/Preferences.h"

#include <SDL.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

namespace tide {
namespace {

constexpr int MistakenCommandLine = 2; // the exit status, as of most programs

/// Writes a line to standard error. One that cannot be written, as into a full disk, is let go: the exit status tells.
void Tell(const std::string& line)
{
    std::fputs(line.c_str(), stderr);
}

/// Takes everything down in order, however the run ends.
struct Teardown {
    ~Teardown()
    {
        Engine::Shutdown();
        SDL_Quit();
    }
};

/// A player who started the game from the desktop sees no standard error.
void ShowStartFailure(const Application& application, const std::string& reason)
{
    const char* const driver = SDL_getenv("SDL_VIDEODRIVER");
    const bool drawsNothing = driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
    if (drawsNothing || (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")))
        return;
    // The box waits for a click, and a signal to end should not wait behind it. SDL may show it from a process of its
    // own, which must end with the game, so it is shown from a process group that the game ends.
    QuitSignals::RunApart(
        [&] { SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, application.title.c_str(), reason.c_str(), nullptr); });
}

/// Prints what the command line asked for. Output that cannot be written, as into a full disk, fails the run, as it
/// does of GNU programs: a script would otherwise take a version or a help that it never got.
int Answer(const Application& application, const std::string& text)
{
    if (std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0)
        return EXIT_SUCCESS;
    Tell(fmt::format("{}: cannot write to standard output: {}\n", application.name, std::strerror(errno)));
    return EXIT_FAILURE;
}

/// Returns whether the game was saved at its end.
bool Play(const Application& application, const Options& options, LogFile& log)
{
    const Teardown teardown;
    Assets::SetFolder(FindAssetFolder(application.installedAssets));
    const std::string saveFolder =
        options.saveFolder.empty() ? DefaultSaveFolder(application.name) : options.saveFolder;
    // Once the folder is locked, so that the log of another copy is left alone, and before the save is read, so that
    // a save that cannot be read is told there too.
    Preferences::Open(saveFolder, [&] { log.Open(saveFolder); });

    SDL_SetHint(SDL_HINT_APP_NAME, application.title.c_str());
    GlWindow window(application.title);
    window.SetIcon(Assets::Locate(application.icon).value_or(""));
    MainLoop loop(window);
    ConnectDeviceServices();

    Random::Seed(std::random_device()());
    Engine::Start();
    application.start();
    loop.Run();
    return Preferences::Flush();
}

bool Play(const Application& application, const Options& options)
{
    LogFile log; // outlives the teardown, which logs too
    try {
        return Play(application, options, log);
    } catch (const std::exception& error) {
        log.Keep(LogLevel::Error, error.what()); // for a bug report; the caller tells the player
        throw;
    }
}

} // namespace

int RunApplication(const Application& application, int argc, const char* const* argv)
try {
    const Options options = Options::Parse({argv + 1, argv + argc});
    if (options.help)
        return Answer(application,
                      fmt::format("Usage: {0} [options]\n{1}\n"
                                  "The save is kept in $XDG_DATA_HOME/{0}, or else ~/.local/share/{0},\n"
                                  "unless --save-dir names a folder. The same folder keeps the whole log in\n"
                                  "{2}, and the one before in {3}; the terminal is shown only\n"
                                  "warnings and errors.\n",
                                  application.name, Options::Help, LogFile::Name, LogFile::PreviousName));
    if (options.version)
        return Answer(application, fmt::format("{} {}\n", application.title, application.version));
    return Play(application, options) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const Options::Mistake& mistake) {
    // Made at a terminal or in a script, where a message box would only hold things up.
    Tell(fmt::format("{}: {} (try --help)\n", application.name, mistake.what()));
    return MistakenCommandLine;
} catch (const std::exception& error) {
    Tell(fmt::format("{}: {}\n", application.name, error.what()));
    ShowStartFailure(application, error.what());
    return EXIT_FAILURE;
}

} // namespace tide
