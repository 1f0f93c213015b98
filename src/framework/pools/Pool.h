// A first-in, first-out pool of plain objects.
#pragma once

#include <algorithm>
#include <deque>
#include <vector>

namespace tide {

/// The pool owns every object it has made, and they never move. An object comes back as it was recycled.
template <class T>
class Pool {
public:
    T* Get()
    {
        if (items.empty())
            return &made.emplace_back();
        T* oldest = items.front();
        items.erase(items.begin());
        return oldest;
    }

    /// Recycling an object that is waiting already does nothing.
    void Recycle(T* object)
    {
        if (object && std::ranges::find(items, object) == items.end())
            items.push_back(object);
    }

private:
    std::deque<T> made;
    std::vector<T*> items;
};

} // namespace tide
