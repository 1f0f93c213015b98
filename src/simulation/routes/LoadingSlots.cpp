/*
 * Keeps a list of slots and, at the same index, a flag for whether each is taken.
 */
#include "simulation/routes/LoadingSlots.h"

#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace tide {

// `poses` must stay declared before `Ocupy`, which takes its size from it.
loadingPosDestributor::loadingPosDestributor(const SceneObject& parent)
    : poses(parent.Children().begin(), parent.Children().end()), Ocupy(poses.size())
{
}

const SceneObject& loadingPosDestributor::RandomGet()
{
    if (poses.empty())
        Fail("A forklift needs a loading slot, and the scene has none");

    const auto free = std::find(Ocupy.begin(), Ocupy.end(), false);
    // The shared slot is already marked as taken, so no flag changes.
    if (free == Ocupy.end())
        return *poses[Random::Range(0, static_cast<int>(poses.size()))];
    *free = true;
    return *poses[free - Ocupy.begin()];
}

bool loadingPosDestributor::GiveBack(const SceneObject* slot)
{
    const auto found = std::ranges::find(poses, slot);
    if (found == poses.end())
        return false;
    Ocupy[found - poses.begin()] = false;
    return true;
}

bool loadingPosDestributor::isFull() const
{
    // Also true for an empty list, where the search ends at once.
    return std::find(Ocupy.begin(), Ocupy.end(), false) == Ocupy.end();
}

} // namespace tide
