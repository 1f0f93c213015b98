// A pool of objects copied from templates picked at random.
#pragma once

#include "engine/core/Random.h"
#include "framework/pools/ObjectQueue.h"

#include <vector>

namespace tide {

class RandomGoPool {
public:
    explicit RandomGoPool(std::vector<const SceneObject*> templates) : templates(std::move(templates)) {}

    SceneObject& Get()
    {
        if (SceneObject* oldest = items.Pop())
            return *oldest;
        return templates.at(Random::Range(0, static_cast<int>(templates.size())))->Copy();
    }

    /// Queues the object as it is, unless it is waiting already.
    void Recycle(SceneObject& object) { items.Push(object); }

private:
    std::vector<const SceneObject*> templates;
    ObjectQueue items;
};

} // namespace tide
