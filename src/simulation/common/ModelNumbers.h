// Draws the numbers by which the model tells the views which of several look-alike models to show.
#pragma once

#include "engine/core/Random.h"

namespace tide::ModelNumbers {

/// A cube in a truck: 4 to 8.
inline int GetWasCubeIndex()
{
    return Random::Range(4, 9);
}
/// A piece at sea or on the lift conveyor: 1 to 8.
inline int GetGarbageIndex()
{
    return Random::Range(1, 9);
}
/// A piece in a lift's bin: 1 to 9.
inline int GetLiftGarbageIndex()
{
    return Random::Range(1, 10);
}
/// A cube on the material line: 1 to 4.
inline int GetMaterialIndex()
{
    return Random::Range(1, 5);
}
/// A basket: 1 or 2.
inline int GetBarketModelIndex()
{
    return Random::Range(1, 3);
}

} // namespace tide::ModelNumbers
