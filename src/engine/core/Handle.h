// References that can be tested, for delayed calls, tweens and routines that may outlive what they point at.
#pragma once

#include "engine/core/Log.h"

#include <memory>

namespace tide {

/// Base of anything that a Handle can point at. A copy is a new thing: the original's handles do not follow it.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) {}
    Tracked& operator=(const Tracked&) { return *this; }

protected:
    ~Tracked() { DropHandles(); }

    /// Empties every handle made so far, as a pooled object wants when it is given back.
    void DropHandles()
    {
        if (alive)
            *alive = false;
        alive.reset();
    }
    /// Empties every handle, also those still to be made.
    void Expire()
    {
        DropHandles();
        alive = std::make_shared<bool>(false);
    }

private:
    template <class>
    friend class Handle;

    const std::shared_ptr<bool>& Token() const
    {
        if (!alive)
            alive = std::make_shared<bool>(true);
        return alive;
    }

    mutable std::shared_ptr<bool> alive;
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T& target) : Handle(&target) {}
    Handle(T* target) : target(target), alive(target ? static_cast<const Tracked*>(target)->Token() : nullptr) {}

    /// The target, or null once it is gone.
    T* Get() const { return alive && *alive ? target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    T& operator*() const
    {
        if (!Get())
            throw Error("an object was used after it was destroyed");
        return *target;
    }
    T* operator->() const { return &**this; }

private:
    T* target = nullptr;
    std::shared_ptr<bool> alive;
};

} // namespace tide
