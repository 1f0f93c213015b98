/*
 * Turns asset paths into files on disk. Locate tries the overlays from newest to oldest and then
 * the main folder, and Read opens what Locate finds. The overlays sit in a Singleton and the main
 * folder in a plain static, which is why only the folder outlasts a teardown.
 */
#include "engine/core/Assets.h"

#include "engine/core/Singleton.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace tide::Assets {
namespace {

namespace fs = std::filesystem;

struct Overlays : Singleton<Overlays> {
    std::vector<std::string> folders; // newest first
};

std::string& MainFolder()
{
    // Worked out once, at the first use. If the link cannot be read, the parent path is empty and
    // the folder is "assets" relative to the working directory.
    static std::string folder = [] {
        std::error_code unknown;
        return (fs::read_symlink("/proc/self/exe", unknown).parent_path() / "assets").string();
    }();
    return folder;
}

std::optional<std::string> FileIn(const std::string& folder, std::string_view path)
{
    const fs::path file = fs::path(folder) / path;
    std::error_code unreadable;
    return fs::is_regular_file(file, unreadable) ? std::optional(file.string()) : std::nullopt;
}

} // namespace

void SetFolder(std::string folder)
{
    MainFolder() = std::move(folder);
}

const std::string& Folder()
{
    return MainFolder();
}

void AddOverlay(std::string folder)
{
    std::vector<std::string>& folders = Overlays::Instance().folders;
    folders.insert(folders.begin(), std::move(folder));
}

std::optional<std::string> Locate(std::string_view path)
{
    for (const std::string& folder : Overlays::Instance().folders) {
        if (auto file = FileIn(folder, path))
            return file;
    }
    return FileIn(Folder(), path);
}

std::optional<std::string> Read(std::string_view path)
{
    std::ifstream file(Locate(path).value_or(""), std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream content;
    // An empty file sets only the failbit of `content`, so it reads as an empty string, not as
    // nothing.
    content << file.rdbuf();
    return std::move(content).str();
}

} // namespace tide::Assets
