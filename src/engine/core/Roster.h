// A list that members join and leave in constant time, also while it is being walked.
#pragma once

#include <cstddef>
#include <vector>

namespace tide {

/// A member's place in one roster. A copy of a member has no place yet.
class RosterSlot {
public:
    RosterSlot() = default;
    RosterSlot(const RosterSlot&) {}
    RosterSlot& operator=(const RosterSlot&) { return *this; }

    bool IsListed() const { return index != None; }

private:
    template <class>
    friend class Roster;
    static constexpr std::size_t None = ~std::size_t{0};
    std::size_t index = None;
};

/// Keeps the order of joining. Components join in OnShow and leave in OnHide, which always come in pairs.
template <class T>
class Roster {
public:
    void Add(T& member, RosterSlot& slot)
    {
        if (slot.IsListed())
            return;
        if (gaps > entries.size() / 2)
            CloseGaps();
        slot.index = entries.size();
        entries.push_back({&member, &slot});
    }

    void Remove(RosterSlot& slot)
    {
        if (!slot.IsListed())
            return;
        entries[slot.index] = {};
        slot.index = RosterSlot::None;
        ++gaps;
    }

    std::size_t Size() const { return entries.size() - gaps; }

    /// Visits those who are members when the walk begins and still are when their turn comes.
    template <class Visitor>
    void ForEach(Visitor&& visit)
    {
        CloseGaps();
        const Walk walk(walks);
        for (std::size_t i = 0, count = entries.size(); i < count; ++i) {
            if (entries[i].member)
                visit(*entries[i].member);
        }
    }

private:
    struct Entry {
        T* member = nullptr;
        RosterSlot* slot = nullptr;
    };

    struct Walk {
        explicit Walk(int& walks) : walks(++walks) {}
        ~Walk() { --walks; }
        int& walks;
    };

    void CloseGaps()
    {
        if (gaps == 0 || walks > 0)
            return;
        std::erase_if(entries, [](const Entry& entry) { return !entry.member; });
        for (std::size_t i = 0; i < entries.size(); ++i)
            entries[i].slot->index = i;
        gaps = 0;
    }

    std::vector<Entry> entries;
    std::size_t gaps = 0;
    int walks = 0;
};

} // namespace tide
