/*
 * Finds the asset and save folders through SDL, whose strings TakeFolder copies, frees and strips
 * of the final separator, or throws if SDL gives none.
 */
#include "engine/host/Folders.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace tide {
namespace {

std::string TakeFolder(char* fromSdl, const std::string& what)
{
    if (!fromSdl)
        throw std::runtime_error("cannot find " + what + ": " + SDL_GetError());
    std::string folder = fromSdl;
    SDL_free(fromSdl);
    folder.pop_back(); // SDL ends it with a separator
    return folder;
}

} // namespace

std::string FindAssetFolder(const std::string& installedAssets)
{
    const std::filesystem::path program = TakeFolder(SDL_GetBasePath(), "the program's folder");
    const std::string built = program / "assets";
    // Normalising resolves the dots: /usr/bin with ../share/game becomes /usr/share/game.
    const std::string installed = (program / installedAssets).lexically_normal();
    // The order matters: a folder beside the program wins over the installed one.
    for (const std::string& folder : {built, installed})
        if (std::filesystem::is_directory(folder))
            return folder;
    throw std::runtime_error("no assets folder: looked for " + built + " and " + installed);
}

std::string DefaultSaveFolder(const std::string& name)
{
    // An empty variable means none, but SDL would take it for the root folder.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && !*dataHome)
        unsetenv("XDG_DATA_HOME");
    return TakeFolder(SDL_GetPrefPath(nullptr, name.c_str()), "a folder for the save (name one with --save-dir)");
}

} // namespace tide
