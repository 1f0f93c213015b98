// The line in which scene objects wait to be used again, oldest first.
#pragma once

#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <vector>

namespace tide {

class ObjectQueue {
public:
    /// False for an object that is waiting already: it would be handed out twice.
    bool Push(SceneObject& object)
    {
        if (std::ranges::find(waiting, &object, &Handle<SceneObject>::Get) != waiting.end())
            return false;
        waiting.emplace_back(object);
        return true;
    }

    /// Null when none waits. An object that was destroyed meanwhile, with its parent perhaps, is passed over.
    SceneObject* Pop()
    {
        SceneObject* oldest = nullptr;
        while (!oldest && !waiting.empty()) {
            oldest = waiting.front().Get();
            waiting.erase(waiting.begin());
        }
        return oldest;
    }

private:
    std::vector<Handle<SceneObject>> waiting; // no deque: that would allocate as the line moves on
};

} // namespace tide
