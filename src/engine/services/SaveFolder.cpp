#include "engine/services/SaveFolder.h"

#include "engine/core/Log.h"
#include "engine/services/SaveFormat.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <sys/file.h>
#include <system_error>
#include <unistd.h>

namespace tide {
namespace {

[[noreturn]] void FailWithErrno(int error, const std::string& what)
{
    throw std::system_error(error, std::generic_category(), what);
}

/// Nothing if there is no such file.
std::optional<std::string> ReadFile(const std::string& path)
{
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0 && errno == ENOENT)
        return std::nullopt;
    if (file < 0)
        FailWithErrno(errno, "cannot open " + path);

    std::string text;
    char block[16 * 1024];
    ssize_t count = 0;
    while ((count = read(file, block, sizeof block)) > 0)
        text.append(block, count);
    const int error = errno;
    close(file);
    if (count < 0)
        FailWithErrno(error, "cannot read " + path);
    return text;
}

} // namespace

SaveFolder::SaveFolder(std::string folderPath) : path(std::move(folderPath))
{
    std::error_code notMade;
    std::filesystem::create_directories(path, notMade);
    folder = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        FailWithErrno(notMade ? notMade.value() : errno, "cannot use the save folder " + path);

    // The system lifts the lock when the process ends, however it ends. A file system without locks is played on.
    if (flock(folder, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(folder);
        throw std::runtime_error("another copy of the game is already using the save in " + path);
    }
}

SaveFolder::~SaveFolder()
{
    close(folder);
}

bool SaveFolder::Load(PreferenceTable& table) const
{
    if (LoadFile(SaveName, table))
        return true;
    if (LoadFile(PreviousName, table))
        Log::Warning("Loaded the previous good save, {}/{}", path, PreviousName);
    return false;
}

int SaveFolder::Store(const PreferenceTable& table) const noexcept
{
    const int file = openat(folder, TemporaryName, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0)
        return errno;
    int error = WriteSave(table, file) && fsync(file) == 0 ? 0 : errno;
    if (close(file) != 0 && error == 0)
        error = errno;

    // Between the two renames there is no save, only the previous one, and Load falls back on that.
    if (error == 0 && renameat(folder, SaveName, folder, PreviousName) != 0 && errno != ENOENT)
        error = errno;
    if (error == 0 && renameat(folder, TemporaryName, folder, SaveName) != 0)
        error = errno;

    if (error == 0)
        fsync(folder); // so that the renames outlast a power cut
    else
        unlinkat(folder, TemporaryName, 0);
    return error;
}

bool SaveFolder::LoadFile(const char* name, PreferenceTable& table) const
{
    const std::optional<std::string> text = ReadFile(path + "/" + name);
    if (!text)
        return false;
    if (ReadSave(*text, table))
        return true;
    Log::Warning("The save {}/{} is damaged; it was set aside as {}", path, name, SetAside(name));
    return false;
}

std::string SaveFolder::SetAside(const char* name) const
{
    for (int number = 1;; ++number) {
        const std::string aside = fmt::format("save.damaged-{}.json", number);
        if (faccessat(folder, aside.c_str(), F_OK, 0) == 0)
            continue;
        if (renameat(folder, name, folder, aside.c_str()) != 0) {
            const int error = errno;
            FailWithErrno(error, fmt::format("the save {}/{} is damaged and cannot be set aside", path, name));
        }
        return aside;
    }
}

} // namespace tide
