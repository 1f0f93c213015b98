#include "engine/navigation/PathSmoother.h"

#include <algorithm>
#include <cmath>

namespace tide {
namespace {

constexpr float Relaxation = 0.5f;  // how far one pass draws a point towards the middle of its neighbours
constexpr float ShortestLeg = 0.4f; // of the longest segment; a spline through points any closer would curl

std::vector<Vec3> Divided(const std::vector<Vec3>& line, float longest)
{
    std::vector<Vec3> points{line.front()};
    for (size_t i = 1; i < line.size(); ++i) {
        const int segments = int(std::ceil(glm::distance(line[i - 1], line[i]) / longest));
        for (int segment = 1; segment < segments; ++segment)
            points.push_back(glm::mix(line[i - 1], line[i], float(segment) / float(segments)));
        points.push_back(line[i]);
    }
    return points;
}

std::vector<Vec3> Thinned(const std::vector<Vec3>& line, float shortest)
{
    std::vector<Vec3> points{line.front()};
    for (size_t i = 1; i + 1 < line.size(); ++i)
        if (std::min(glm::distance(points.back(), line[i]), glm::distance(line[i], line.back())) >= shortest)
            points.push_back(line[i]);
    points.push_back(line.back());
    return points;
}

} // namespace

std::vector<Vec3> PathSmoother::Apply(const std::vector<Vec3>& corners, const PathGrid& grid) const
{
    if (corners.size() < 2)
        return corners;

    // Divided before it is thinned, so that dropping a corner changes the way only close to that corner.
    std::vector<Vec3> points = Divided(corners, maxSegmentLength);
    points = Divided(Thinned(points, maxSegmentLength * ShortestLeg), maxSegmentLength);

    for (int pass = 0; pass < iterations; ++pass)
        for (size_t i = 1; i + 1 < points.size(); ++i) {
            const Vec3 relaxed = glm::mix(points[i], (points[i - 1] + points[i + 1]) / 2.f, Relaxation);
            if (grid.IsClear(points[i - 1], relaxed) && grid.IsClear(relaxed, points[i + 1]))
                points[i] = relaxed;
        }
    return points;
}

} // namespace tide
