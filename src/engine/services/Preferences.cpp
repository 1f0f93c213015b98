#include "engine/services/Preferences.h"

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/services/PreferenceTable.h"
#include "engine/services/SaveFolder.h"

#include <cstring>
#include <optional>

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

    ~Store() { openStore = nullptr; }
};

template <class Stored, class Given>
Stored Get(std::string_view key, Given fallback)
{
    const Stored* value = std::get_if<Stored>(Store::Instance().table.Find(key));
    return value ? *value : Stored(fallback);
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

void Preferences::Open(const std::string& folder)
{
    Store& store = Store::Instance();
    openStore = nullptr;
    store.table.Clear();
    store.folder.emplace(folder);
    try {
        store.changed = !store.folder->Load(store.table);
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
    if (const int error = store.folder->Store(store.table)) {
        Log::Error("Cannot save to {}: {}", store.folder->Path(), std::strerror(error));
        return false;
    }
    store.changed = false;
    return true;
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
