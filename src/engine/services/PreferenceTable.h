// The preference store's values in memory, laid out so that a signal handler can read them at any moment.
#pragma once

#include "engine/services/Preferences.h"

#include <atomic>
#include <deque>
#include <unordered_map>

namespace tide {

/// Every change becomes visible through a single atomic store: a new entry is linked in only when complete, and a
/// new value is written beside the old one before the two change places. So a crash in the middle of Set leaves a
/// table that ForEach can still walk.
class PreferenceTable {
public:
    using Value = Preferences::Value;

    /// Null if the key is absent.
    const Value* Find(std::string_view key) const;

    /// Returns whether anything changed. `Stored` is one of the types of Value.
    template <class Stored, class Given>
    bool Set(std::string_view key, Given given)
    {
        const auto found = index.find(key);
        if (found == index.end()) {
            Add(key, Stored(given));
            return true;
        }

        Entry& entry = *found->second;
        const int live = entry.live.load(std::memory_order_relaxed);
        if (const Stored* old = std::get_if<Stored>(&entry.values[live]); old && *old == given)
            return false;

        Value& spare = entry.values[1 - live];
        if (Stored* sameType = std::get_if<Stored>(&spare))
            *sameType = given; // a text reuses its buffer
        else
            spare = Stored(given);
        entry.live.store(1 - live, std::memory_order_release);
        return true;
    }

    void Clear();

    /// Calls visit(key, value) in the order in which the keys were added.
    template <class Visitor>
    void ForEach(Visitor visit) const
    {
        for (const Entry* entry = first; entry; entry = entry->next)
            visit(entry->key, entry->values[entry->live]);
    }

private:
    struct Entry {
        std::string key;
        Value values[2];
        std::atomic<int> live = 0;
        std::atomic<const Entry*> next = nullptr;
    };

    void Add(std::string_view key, Value value);

    std::deque<Entry> entries; // a deque never moves its elements
    std::unordered_map<std::string_view, Entry*> index;
    std::atomic<const Entry*> first = nullptr;
};

} // namespace tide
