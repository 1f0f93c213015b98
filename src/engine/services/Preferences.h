// The key-value store that holds everything the game remembers between runs. See docs/save-file.md.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace tide {

/// A key holds one int, float or text. Read as another type, a number and a text that holds it stand for each other;
/// a value that cannot be read so is reset to the fallback, with a warning. Setting a value is one hash lookup and,
/// once the key exists, allocates nothing. Until Open is called the values live in memory only.
class Preferences {
public:
    using Value = std::variant<int, float, std::string>;

    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteAll();
    static std::map<std::string, Value> All();

    /// Locks the folder, creating it if need be, calls `locked` if given, and replaces the values in memory by the save
    /// in it. Throws if the folder cannot be used or another copy of the game holds it, or the save cannot be read.
    static void Open(const std::string& folder, const std::function<void()>& locked = {});

    /// Writes the values to disk if any has changed. A failure is logged, once until a flush works again, and tried
    /// again by FlushWhenDue.
    static bool Flush();
    /// The errno of the last flush, or 0 if it worked, for the game to tell the player.
    static int FlushError();
    /// The file that Open set aside when nothing in the folder could be read and the game starts afresh; else empty.
    static const std::string& LostSave();

    /// Called between frames: flushes once a change has waited FlushDelay seconds.
    static void FlushWhenDue(float secondsPassed);
    static constexpr float FlushDelay = 8; // seconds

    /// The same as Flush, but fit for a signal handler: it neither allocates, locks nor logs.
    static void FlushFromSignal() noexcept;
};

} // namespace tide
