// A pool of objects copied from templates picked at random.
#pragma once

#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <deque>
#include <vector>

namespace tide {

class RandomGoPool {
public:
    explicit RandomGoPool(std::vector<const SceneObject*> templates) : templates(std::move(templates)) {}

    SceneObject& Get()
    {
        if (items.empty())
            return templates.at(Random::Range(0, static_cast<int>(templates.size())))->Copy();
        const Handle<SceneObject> oldest = items.front();
        items.pop_front();
        return *oldest;
    }

    /// Queues the object as it is, unless it is waiting already.
    void Recycle(SceneObject& object)
    {
        if (std::ranges::find(items, &object, &Handle<SceneObject>::Get) == items.end())
            items.emplace_back(object);
    }

private:
    std::vector<const SceneObject*> templates;
    std::deque<Handle<SceneObject>> items;
};

} // namespace tide
