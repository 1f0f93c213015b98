#include "engine/services/Preferences.h"

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Singleton.h"
#include "engine/services/PreferenceTable.h"
#include "engine/services/SaveFolder.h"

#include <fmt/format.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <utility>

namespace tide {
namespace {

struct Store;

/// The store that has a folder, for the signal handler, which must not create a singleton by asking for it.
std::atomic<const Store*> openStore = nullptr;

struct Store : Singleton<Store> {
    PreferenceTable table;
    std::optional<SaveFolder> folder;
    bool changed = false;
    float secondsWaited = 0; // since the first change that is not on disk, or since the last failed flush
    int flushError = 0;      // of the last flush, 0 if it worked
    std::string lostSave;    // what Open set aside before it started from nothing

    ~Store() { openStore = nullptr; }
};

/// A value saved as another type than its reader's, read as the reader's type where it means the same: 6500 as
/// "6500", and "6500", " +6500" or 6500.0 as 6500. A number gives the shortest text that reads back as it; a text is
/// read as a number as the owners of texts read theirs (`ParseDouble`), whatever the number's type.
template <class Wanted>
std::optional<Wanted> Convert(const Preferences::Value& value)
{
    if constexpr (std::is_same_v<Wanted, std::string>) {
        return std::visit([](const auto& held) { return fmt::to_string(held); }, value);
    } else {
        const std::optional<double> number = std::visit(
            [](const auto& held) -> std::optional<double> {
                if constexpr (std::is_same_v<std::decay_t<decltype(held)>, std::string>)
                    return ParseDouble(held);
                else
                    return held;
            },
            value);
        if (!number || !std::isfinite(*number))
            return std::nullopt;
        if constexpr (std::is_same_v<Wanted, int>) {
            const bool fits = *number >= std::numeric_limits<int>::min() && *number <= std::numeric_limits<int>::max();
            if (!fits || std::trunc(*number) != *number)
                return std::nullopt;
        } else if (std::abs(*number) > std::numeric_limits<float>::max()) {
            return std::nullopt;
        }
        return static_cast<Wanted>(*number);
    }
}

constexpr const char* TypeName(int)
{
    return "an integer";
}
constexpr const char* TypeName(float)
{
    return "a float";
}
constexpr const char* TypeName(const std::string&)
{
    return "a text";
}

template <class Stored, class Given>
Stored Get(std::string_view key, Given fallback)
{
    Store& store = Store::Instance();
    const Preferences::Value* value = store.table.Find(key);
    if (!value)
        return Stored(fallback);
    if (const Stored* same = std::get_if<Stored>(value))
        return *same;
    if (std::optional<Stored> converted = Convert<Stored>(*value))
        return *std::move(converted);

    // Reset, so that the loss is told once and the save holds what the game plays with.
    Log::Warning("The saved value of \"{}\" cannot be read as {}; it is reset to {}", key, TypeName(Stored()),
                 fallback);
    store.changed |= store.table.Set<Stored>(key, fallback);
    return Stored(fallback);
}

template <class Stored, class Given>
void Set(std::string_view key, Given value)
{
    Store& store = Store::Instance();
    store.changed |= store.table.Set<Stored>(key, value);
}

} // namespace

int Preferences::GetInt(std::string_view key, int fallback)
{
    return Get<int>(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback)
{
    return Get<float>(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback)
{
    return Get<std::string>(key, fallback);
}

void Preferences::SetInt(std::string_view key, int value)
{
    Set<int>(key, value);
}

void Preferences::SetFloat(std::string_view key, float value)
{
    Set<float>(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value)
{
    Set<std::string>(key, value);
}

bool Preferences::HasKey(std::string_view key)
{
    return Store::Instance().table.Find(key) != nullptr;
}

void Preferences::DeleteAll()
{
    Store::Instance().table.Clear();
    Store::Instance().changed = true;
}

std::map<std::string, Preferences::Value> Preferences::All()
{
    std::map<std::string, Value> all;
    Store::Instance().table.ForEach([&](const std::string& key, const Value& value) { all.emplace(key, value); });
    return all;
}

void Preferences::Open(const std::string& folder, const std::function<void()>& locked)
{
    Store& store = Store::Instance();
    openStore = nullptr;
    store.table.Clear();
    store.flushError = 0;
    store.folder.emplace(folder);
    try {
        if (locked)
            locked();
        const SaveFolder::Loaded loaded = store.folder->Load(store.table);
        store.changed = !loaded.fromSave;
        store.lostSave = loaded.lost;
    } catch (...) {
        store.folder.reset(); // a save that could not be read must never be written over
        throw;
    }
    openStore = &store;
}

bool Preferences::Flush()
{
    Store& store = Store::Instance();
    if (!store.folder || !store.changed)
        return true;

    store.secondsWaited = 0;
    SaveFolder::Failure failure = store.folder->Mend();
    if (!failure)
        failure = store.folder->Store(store.table);
    const int error = failure.error;
    if (error != 0 && std::exchange(store.flushError, error) != error) // once a spell, not each try
        Log::Error("Cannot save to {}: {}", store.folder->PathOf(failure.file), std::strerror(error));
    if (error != 0)
        return false;
    if (std::exchange(store.flushError, 0) != 0)
        Log::Info("Saved to {} again", store.folder->Path());
    store.changed = false;
    return true;
}

int Preferences::FlushError()
{
    return Store::Instance().flushError;
}

const std::string& Preferences::LostSave()
{
    return Store::Instance().lostSave;
}

void Preferences::FlushWhenDue(float secondsPassed)
{
    Store& store = Store::Instance();
    if (!store.changed)
        return;
    store.secondsWaited += secondsPassed;
    if (store.secondsWaited >= FlushDelay)
        Flush();
}

void Preferences::FlushFromSignal() noexcept
{
    if (const Store* store = openStore)
        store->folder->Store(store->table);
}

} // namespace tide
