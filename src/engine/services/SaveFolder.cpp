#include "engine/services/SaveFolder.h"

#include "engine/core/Log.h"
#include "engine/services/SaveFormat.h"
#include "engine/services/SetAside.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace tide {
namespace {

[[noreturn]] void FailWithErrno(int error, const std::string& what)
{
    throw std::system_error(error, std::generic_category(), what);
}

/// Far above any save a game makes (five worlds in, one is some 15 kilobytes), and far below what would strain memory.
constexpr off_t LargestSave = 4 << 20; // bytes

struct FileText {
    bool found = false;
    std::string text;
    const char* unusable = nullptr; // why the file cannot be a save, if it cannot
};

/// Throws if the file is there but cannot be read. Only a regular file is read: a pipe would wait for ever, and a
/// device might never end.
FileText ReadFile(const std::string& path)
{
    // Not blocking until the file is known to be regular, and never taking a terminal as the game's own.
    const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (file < 0 && errno == ENOENT)
        return {};
    if (file < 0)
        FailWithErrno(errno, "cannot open " + path);

    FileText read{.found = true};
    struct stat status {};
    if (fstat(file, &status) != 0) {
        const int error = errno;
        close(file);
        FailWithErrno(error, "cannot read " + path);
    }
    if (S_ISDIR(status.st_mode)) {
        close(file);
        FailWithErrno(EISDIR, "cannot read " + path); // perhaps the player's own; not ours to move
    }
    if (!S_ISREG(status.st_mode) || status.st_size > LargestSave) {
        close(file);
        read.unusable = S_ISREG(status.st_mode) ? "is too large to be a save" : "is not a regular file";
        return read;
    }
    // Some file systems pass the flag on, and a read that would wait then fails instead.
    const int flags = fcntl(file, F_GETFL);
    if (flags < 0 || fcntl(file, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        const int error = errno;
        close(file);
        FailWithErrno(error, "cannot read " + path);
    }

    char block[16 * 1024];
    ssize_t count = 0;
    while (read.text.size() <= LargestSave && (count = ::read(file, block, sizeof block)) > 0)
        read.text.append(block, count);
    const int error = errno;
    close(file);
    if (count < 0)
        FailWithErrno(error, "cannot read " + path);
    if (read.text.size() > LargestSave) // it grew while it was read
        read.unusable = "is too large to be a save";
    return read;
}

/// Makes the temporary save a new file of the game's own, by signal-safe calls only, so that nothing which stood at its
/// name is ever written through: a regular file there, such as one left by a crash, one that the game may not write or
/// a hard link to a file of the player's, is removed, and anything else is set aside. Returns the descriptor, or -1
/// with errno set.
int CreateTemporary(int folder) noexcept
{
    struct stat status {};
    if (fstatat(folder, SaveFolder::TemporaryName, &status, AT_SYMLINK_NOFOLLOW) == 0) {
        std::array<char, SetAsideNameSize> aside{};
        const int error = S_ISREG(status.st_mode) ? (unlinkat(folder, SaveFolder::TemporaryName, 0) == 0 ? 0 : errno)
                                                  : SetAside(folder, SaveFolder::TemporaryName, SaveFolder::DamagedStem,
                                                             SaveFolder::DamagedExtension, aside);
        if (error != 0 && error != ENOENT) {
            errno = error;
            return -1;
        }
    }
    // Made here and now or not at all: a link or a pipe put there meanwhile makes it fail, and never waits.
    return openat(folder, SaveFolder::TemporaryName, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                  0644);
}

/// Makes the folder if need be, opens it and locks it. Returns its descriptor, or -1 with errno set, to EWOULDBLOCK if
/// another copy of the game holds it.
int OpenLocked(const std::string& path)
{
    std::error_code notMade;
    std::filesystem::create_directories(path, notMade);
    const int folder = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) {
        if (notMade)
            errno = notMade.value();
        return -1;
    }

    // The system lifts the lock when the process ends, however it ends. A file system without locks is played on.
    if (flock(folder, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(folder);
        errno = EWOULDBLOCK;
        return -1;
    }
    return folder;
}

} // namespace

SaveFolder::SaveFolder(std::string folderPath) : path(std::move(folderPath))
{
    folder = OpenLocked(path);
    const int error = errno;
    if (folder < 0 && error == EWOULDBLOCK)
        throw std::runtime_error("another copy of the game is already using the save in " + path);
    if (folder < 0)
        FailWithErrno(error, "cannot use the save folder " + path);
}

SaveFolder::~SaveFolder()
{
    close(folder);
}

SaveFolder::Loaded SaveFolder::Load(PreferenceTable& table) const
{
    Loaded loaded;
    if (LoadFile(SaveName, table, loaded.lost)) {
        loaded.fromSave = true;
        return loaded;
    }
    std::string previousAside;
    if (LoadFile(PreviousName, table, previousAside)) {
        Log::Warning("Loaded the previous good save, {}/{}", path, PreviousName);
        loaded.lost.clear();
    } else if (loaded.lost.empty()) {
        loaded.lost = previousAside;
    }
    return loaded;
}

SaveFolder::Failure SaveFolder::Mend()
{
    if (const int error = Reopen())
        return {error};
    const auto isFolder = [](mode_t mode) { return S_ISDIR(mode); };
    const auto isNoFile = [](mode_t mode) { return !S_ISREG(mode); }; // a link would lead the save elsewhere
    if (const Failure failure = SetAsideIf(PreviousName, isFolder, "is a folder, which no save can replace"))
        return failure;
    return SetAsideIf(TemporaryName, isNoFile, "is not a regular file to write the save in");
}

SaveFolder::Failure SaveFolder::SetAsideIf(const char* name, bool (*unfit)(mode_t), const char* why) const
{
    struct stat status {};
    if (fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) != 0 || !unfit(status.st_mode))
        return {};
    try {
        SetAside(name, why);
    } catch (const std::system_error& notMoved) {
        return {notMoved.code().value(), name};
    }
    return {};
}

/// The descriptor of a folder that has been removed still works, but nothing can be made in it, and one that has been
/// moved would take the save with it.
int SaveFolder::Reopen()
{
    struct stat held {};
    struct stat named {};
    if (fstat(folder, &held) != 0)
        return errno;
    const bool gone = stat(path.c_str(), &named) != 0;
    if (!gone && named.st_dev == held.st_dev && named.st_ino == held.st_ino)
        return 0;

    const int reopened = OpenLocked(path);
    if (reopened < 0)
        return errno;
    close(folder.exchange(reopened));
    if (gone)
        Log::Warning("The save folder {} was gone; it was made again, and the game saves there", path);
    else
        Log::Warning("The save folder {} was replaced; the game saves in the new one", path);
    return 0;
}

SaveFolder::Failure SaveFolder::Store(const PreferenceTable& table) const noexcept
{
    const int at = folder; // the same throughout, whatever Mend does meanwhile
    const int file = CreateTemporary(at);
    if (file < 0)
        return {errno, TemporaryName};
    Failure failure{WriteSave(table, file) && fsync(file) == 0 ? 0 : errno, TemporaryName};
    if (close(file) != 0 && failure.error == 0)
        failure.error = errno;

    // Between the two renames there is no save, only the previous one, and Load falls back on that. A rename that
    // fails is told by the name that it would have replaced, which is most often what stands in its way.
    if (failure.error == 0 && renameat(at, SaveName, at, PreviousName) != 0 && errno != ENOENT)
        failure = {errno, PreviousName};
    if (failure.error == 0 && renameat(at, TemporaryName, at, SaveName) != 0)
        failure = {errno, SaveName};

    if (failure.error == 0)
        fsync(at); // so that the renames outlast a power cut
    else
        unlinkat(at, TemporaryName, 0);
    return failure.error == 0 ? Failure{} : failure;
}

std::string SaveFolder::PathOf(const char* file) const
{
    return file ? path + "/" + file : path;
}

bool SaveFolder::LoadFile(const char* name, PreferenceTable& table, std::string& setAside) const
{
    const FileText file = ReadFile(path + "/" + name);
    if (!file.found)
        return false;
    if (!file.unusable && ReadSave(file.text, table))
        return true;
    setAside = SetAside(name, file.unusable ? file.unusable : "is damaged");
    return false;
}

std::string SaveFolder::SetAside(const char* name, const char* why) const
{
    std::array<char, SetAsideNameSize> aside{};
    if (const int error = tide::SetAside(folder, name, DamagedStem, DamagedExtension, aside))
        FailWithErrno(error, fmt::format("the save {}/{} {} and cannot be set aside", path, name, why));
    Log::Warning("The save {}/{} {}; it was set aside as {}", path, name, why, aside.data());
    return aside.data();
}

} // namespace tide
