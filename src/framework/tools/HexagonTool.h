// A grid of flat-topped hexagons in offset coordinates: odd columns lie half a row further on.
#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace tide {

struct HexIndex {
    int column = 0;
    int row = 0;
    auto operator<=>(const HexIndex&) const = default;
};

namespace HexagonTool {

/// The middle of a cell on the ground, for cells with edges of `gridLength`.
Vec3 Index2Vector3(HexIndex index, float gridLength);
/// The cell at a point of the x-y plane.
HexIndex Vector32Index(Vec3 point, float gridLength);
/// The 6 x radius cells at that distance; the centre alone for 0.
std::vector<HexIndex> GetRing(HexIndex centre, int radius);

} // namespace HexagonTool
} // namespace tide
