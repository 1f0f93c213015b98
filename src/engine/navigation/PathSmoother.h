// Turns the corners that a search found into evenly spaced points that a vehicle's spline can pass through.
#pragma once

#include "engine/navigation/PathGrid.h"

namespace tide {

struct PathSmoother {
    float maxSegmentLength = 10;
    int iterations = 3;

    /// Divides the legs and relaxes the bends as far as the grid has room. Both ends stay where they are.
    std::vector<Vec3> Apply(const std::vector<Vec3>& corners, const PathGrid& grid) const;
};

} // namespace tide
