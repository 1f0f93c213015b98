/*
 * Keeps a hash index for lookups and a linked list for ForEach over the same entries.
 */
#include "engine/services/PreferenceTable.h"

namespace tide {

const PreferenceTable::Value* PreferenceTable::Find(std::string_view key) const
{
    const auto found = index.find(key);
    return found == index.end() ? nullptr : &found->second->values[found->second->live];
}

void PreferenceTable::Clear()
{
    // List and index go first, as both point into the entries.
    first = nullptr;
    index.clear();
    entries.clear();
}

void PreferenceTable::Add(std::string_view key, Value value)
{
    // Chosen before emplace_back, after which back() is the new entry.
    std::atomic<const Entry*>& link = entries.empty() ? first : entries.back().next;
    Entry& entry = entries.emplace_back();
    entry.key = key;
    entry.values[0] = std::move(value);
    index.emplace(entry.key, &entry);
    link = &entry;
}

} // namespace tide
