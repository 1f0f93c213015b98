#include "engine/navigation/PathSmoother.h"

#include <algorithm>
#include <cmath>

namespace tide {
namespace {

constexpr float Relaxation = 0.5f;  // how far one pass draws a point towards the middle of its neighbours
constexpr float ShortestLeg = 0.4f; // of the longest segment; a spline through points any closer would curl

} // namespace

std::vector<Vec3> PathSmoother::Apply(const std::vector<Vec3>& corners, const PathGrid& grid) const
{
    if (corners.size() < 2)
        return corners;

    std::vector<Vec3> points{corners.front()};
    for (size_t i = 1; i < corners.size(); ++i) {
        const Vec3 from = points.back();
        const float length = glm::distance(from, corners[i]);
        const bool isInner = i + 1 < corners.size();
        if (isInner && std::min(length, glm::distance(corners[i], corners.back())) < maxSegmentLength * ShortestLeg)
            continue;
        const int segments = int(std::ceil(length / maxSegmentLength));
        for (int segment = 1; segment < segments; ++segment)
            points.push_back(glm::mix(from, corners[i], float(segment) / float(segments)));
        points.push_back(corners[i]);
    }

    for (int pass = 0; pass < iterations; ++pass)
        for (size_t i = 1; i + 1 < points.size(); ++i) {
            const Vec3 relaxed = glm::mix(points[i], (points[i - 1] + points[i + 1]) / 2.f, Relaxation);
            if (grid.IsClear(points[i - 1], relaxed) && grid.IsClear(relaxed, points[i + 1]))
                points[i] = relaxed;
        }
    return points;
}

} // namespace tide
