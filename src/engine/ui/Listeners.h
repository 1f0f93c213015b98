// The callbacks that a control runs when something happens to it.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace tide {

using ListenerId = int;

/// A listener may add or remove listeners. A copy starts empty, so a copied control never calls the original's owner.
template <class... Args>
class Listeners {
public:
    using Callback = std::function<void(Args...)>;

    Listeners() = default;
    Listeners(const Listeners&) {}
    Listeners& operator=(const Listeners&) = delete;

    ListenerId Add(Callback callback)
    {
        entries.push_back({++lastId, std::make_shared<Callback>(std::move(callback))});
        return lastId;
    }

    /// Makes this the only listener.
    void Set(Callback callback)
    {
        Clear();
        Add(std::move(callback));
    }

    void Remove(ListenerId id)
    {
        std::erase_if(entries, [id](const Entry& entry) { return entry.id == id; });
    }

    void Clear() { entries.clear(); }
    bool IsEmpty() const { return entries.empty(); }

    /// Runs the present listeners in order, leaving out those removed on the way.
    void operator()(Args... args) const
    {
        const ListenerId newest = lastId;
        for (ListenerId done = 0;;) {
            const auto next = std::ranges::upper_bound(entries, done, {}, &Entry::id);
            if (next == entries.end() || next->id > newest)
                return;
            done = next->id;
            const auto keptAlive = next->callback;
            (*keptAlive)(args...);
        }
    }

private:
    struct Entry {
        ListenerId id;
        std::shared_ptr<Callback> callback;
    };

    std::vector<Entry> entries; // by rising id
    ListenerId lastId = 0;
};

} // namespace tide
