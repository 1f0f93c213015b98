// A map that iterates in insertion order. References and iterators stay valid until their own entry is erased, so
// entries may be added while the map is walked.
#pragma once

#include <initializer_list>
#include <list>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace tide {

// The list holds the entries in order, and the index maps each key to its list node, so lookup and
// erasure need no walk. Every change must keep the two in step. A key that is erased and added
// again goes to the end.
template <class Key, class Value>
class OrderedMap {
public:
    using value_type = std::pair<const Key, Value>;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> initial) { AddAll(initial); }
    // Adds entry by entry, because a copied index would still point into the other map's list.
    OrderedMap(const OrderedMap& other) { AddAll(other); }
    OrderedMap(OrderedMap&&) noexcept = default;
    // Taken by value, so this serves both copying and moving. Swapping lists leaves iterators
    // valid, so each index still fits the list it travels with.
    OrderedMap& operator=(OrderedMap other) noexcept
    {
        entries.swap(other.entries);
        index.swap(other.index);
        return *this;
    }

    /// Null when there is no such key.
    Value* Find(const Key& key) { return Lookup(key); }
    const Value* Find(const Key& key) const { return Lookup(key); }
    bool contains(const Key& key) const { return index.contains(key); }

    // Throws std::out_of_range for a missing key, where operator[] adds a default value.
    Value& at(const Key& key) { return index.at(key)->second; }
    const Value& at(const Key& key) const { return index.at(key)->second; }
    Value& operator[](const Key& key) { return try_emplace(key).first->second; }

    /// Adds an entry at the end, unless the key is taken.
    template <class... Args>
    std::pair<iterator, bool> try_emplace(const Key& key, Args&&... args)
    {
        // A taken key returns before `args` are used, so nothing is moved out of them.
        if (const auto found = index.find(key); found != index.end())
            return {found->second, false};
        // Builds key and value in place, so a Value need be neither copyable nor movable.
        const auto added = entries.emplace(entries.end(), std::piecewise_construct, std::forward_as_tuple(key),
                                           std::forward_as_tuple(std::forward<Args>(args)...));
        index.emplace(key, added);
        return {added, true};
    }

    bool erase(const Key& key)
    {
        // The index goes first: `key` may refer to the key inside the entry itself, which is gone
        // once the list node is erased.
        const auto node = index.extract(key);
        if (node)
            entries.erase(node.mapped());
        return !node.empty();
    }

    void clear()
    {
        index.clear();
        entries.clear();
    }

    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    iterator begin() { return entries.begin(); }
    iterator end() { return entries.end(); }
    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }

private:
    // Serves both forms of Find. It can hand out a mutable value from a const map because the
    // index stores mutable iterators.
    Value* Lookup(const Key& key) const
    {
        const auto found = index.find(key);
        return found == index.end() ? nullptr : &found->second->second;
    }

    template <class Entries>
    void AddAll(const Entries& source)
    {
        // Of duplicate keys in an initializer list, the first one wins.
        for (const auto& [key, value] : source)
            try_emplace(key, value);
    }

    std::list<value_type> entries;
    std::unordered_map<Key, iterator> index;
};

} // namespace tide
