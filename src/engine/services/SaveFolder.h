// The folder that holds a save, and the steps that keep the save whole whenever the process dies.
#pragma once

#include <atomic>
#include <string>
#include <sys/types.h>

namespace tide {

class PreferenceTable;

/// Holds the folder locked for as long as it lives.
class SaveFolder {
public:
    static constexpr const char* SaveName = "save.json";
    static constexpr const char* PreviousName = "save.previous.json";
    static constexpr const char* TemporaryName = "save.tmp";
    /// A file set aside is named `save.damaged-N.json`, N the first number free.
    static constexpr const char* DamagedStem = "save.damaged-";
    static constexpr const char* DamagedExtension = ".json";

    /// Throws if the folder cannot be made or opened, or is locked already.
    explicit SaveFolder(std::string path);
    ~SaveFolder();
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;

    struct Loaded {
        bool fromSave = false; // rather than from the previous one, or from nothing
        std::string lost;      // the name a file was set aside under, when nothing could be loaded instead
    };

    /// Fills the table from the save or, failing that, from the previous one. A damaged file, or one that is not a
    /// regular file of a save's size, is set aside; one that cannot be opened throws, since playing on would replace
    /// it.
    Loaded Load(PreferenceTable& table) const;

    /// Why a step failed, or 0 if it worked.
    struct Failure {
        int error = 0;
        const char* file = nullptr; ///< the name in the folder that it failed on; null for the folder itself

        explicit operator bool() const { return error != 0; }
    };

    /// Makes ready for Store whatever the player or the system has changed under the game's feet: a folder removed or
    /// replaced is made again if need be, opened and locked anew, and a folder in the place of the previous save, or
    /// anything but a regular file in the place of the one being written, is set aside. Not signal-safe.
    Failure Mend();

    /// Replaces the save, by signal-safe calls only. It writes first into a file that it makes anew, and so never
    /// through whatever stood at that name: a regular file there is removed and anything else set aside, silently, as
    /// the crash hook cannot log.
    Failure Store(const PreferenceTable& table) const noexcept;

    const std::string& Path() const { return path; }
    /// The path of a name in the folder, or of the folder itself for null.
    std::string PathOf(const char* file) const;

private:
    bool LoadFile(const char* name, PreferenceTable& table, std::string& setAside) const;
    /// Renames the file to the first free damaged name, and logs why. Throws if it cannot.
    std::string SetAside(const char* name, const char* why) const;
    /// Sets the file aside if it is there and `unfit`, which is given its status, not that of a file it links to.
    Failure SetAsideIf(const char* name, bool (*unfit)(mode_t), const char* why) const;
    int Reopen();

    std::string path;
    std::atomic<int> folder = -1; // file descriptor; Mend replaces it while a signal handler may Store
};

} // namespace tide
