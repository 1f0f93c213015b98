/*
 * Answers requests for paths over a grid that marks where obstacles stand. Obstacles enter a
 * shared roster when shown and leave it when hidden, and Scan copies the roster into the grid, so
 * a change among them counts only after the next Scan. StartPath merely queues; OnUpdate searches,
 * smooths and calls back.
 */
#include "engine/navigation/PathFinder.h"

#include "engine/core/Singleton.h"
#include "engine/templates/Element.h"

#include <utility>

namespace tide {
namespace {

struct ShownObstacles : Singleton<ShownObstacles>, Roster<Obstacle> {};

} // namespace

void Obstacle::OnShow()
{
    ShownObstacles::Instance().Add(*this, slot);
}

void Obstacle::OnHide()
{
    ShownObstacles::Instance().Remove(slot);
}

void PathFinder::Read(const Element& element)
{
    const std::vector<float> rect = element.Floats("rect");
    const float cell = element.Float("cell", 1);
    // The count is tested first, since the other tests index into the list.
    if (rect.size() != 4 || rect[2] <= rect[0] || rect[3] <= rect[1] || cell <= 0)
        element.Fail("rect is \"xMin zMin xMax zMax\", and a cell must have a size");
    grid = PathGrid({rect[0], rect[1]}, {rect[2], rect[3]}, cell);
    clearance = element.Float("clearance", 0);
}

void PathFinder::Scan()
{
    grid.Clear();
    ShownObstacles::Instance().ForEach([this](const Obstacle& obstacle) {
        const Vec3 centre = obstacle.WorldCentre();
        // The clearance widens every side: a centre at x 5 with a reach of 1 and a clearance of
        // 0.5 blocks from 3.5 to 6.5.
        const Vec3 reach = obstacle.WorldReach() + clearance;
        grid.Block({centre.x - reach.x, centre.z - reach.z}, {centre.x + reach.x, centre.z + reach.z});
    });
}

void PathFinder::StartPath(Vec3 start, Vec3 goal, Callback onComplete)
{
    requests.push_back({start, goal, std::move(onComplete)});
}

void PathFinder::OnUpdate()
{
    // What a callback asks for waits for the next frame.
    for (const Request& request : std::exchange(requests, {})) {
        std::vector<Vec3> points = smoother.Apply(grid.FindPath(request.start, request.goal), grid);
        // Braces are evaluated from left to right, so points is tested for emptiness before it is
        // moved away.
        Guarded([&] { request.onComplete({points.empty(), std::move(points)}); });
    }
}

} // namespace tide
