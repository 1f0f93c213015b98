// The folder that holds a save, and the steps that keep the save whole whenever the process dies.
#pragma once

#include <atomic>
#include <string>

namespace tide {

class PreferenceTable;

/// Holds the folder locked for as long as it lives.
class SaveFolder {
public:
    static constexpr const char* SaveName = "save.json";
    static constexpr const char* PreviousName = "save.previous.json";
    static constexpr const char* TemporaryName = "save.tmp";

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

    /// Makes ready for Store whatever the player or the system has changed under the game's feet: a folder removed or
    /// replaced is made again if need be, opened and locked anew, and a folder in the place of the previous save is set
    /// aside. Not signal-safe. Returns 0, or the errno of the step that failed.
    int Mend();

    /// Replaces the save, by signal-safe calls only. Returns 0, or the errno of the step that failed.
    int Store(const PreferenceTable& table) const noexcept;

    const std::string& Path() const { return path; }

private:
    bool LoadFile(const char* name, PreferenceTable& table, std::string& setAside) const;
    /// Renames the file to the first free damaged name, and logs why. Throws if it cannot.
    std::string SetAside(const char* name, const char* why) const;
    int Reopen();

    std::string path;
    std::atomic<int> folder = -1; // file descriptor; Mend replaces it while a signal handler may Store
};

} // namespace tide
