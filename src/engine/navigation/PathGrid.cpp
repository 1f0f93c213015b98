/*
 * Finds ways over a flat grid of free and blocked cells, in which world z is the grid's y.
 * FindPath first tries the straight line, then runs A* between the free cells nearest to both
 * ends, and finally has PullTaut drop the needless steps. IsClear decides what counts as in sight
 * both for that first try and for the pulling. The searches share the visits and frontier buffers,
 * so FindPath changes the grid object and two calls must not overlap.
 */
#include "engine/navigation/PathGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tide {
namespace {

constexpr int StraightCost = 10;
// Ten times the square root of two, rounded, so that costs stay whole numbers.
constexpr int DiagonalCost = 14;

/// The cost across open ground, overstated by a quarter: the search then heads for the goal instead of fanning out,
/// and the little it loses in length is won back when the path is pulled taut.
int Guess(glm::ivec2 from, glm::ivec2 to)
{
    const glm::ivec2 span = glm::abs(to - from);
    const int diagonal = std::min(span.x, span.y);
    // A span of 3 by 1 is one diagonal and two straight steps, 34, which becomes 42 after the
    // integer division.
    return (diagonal * DiagonalCost + (std::max(span.x, span.y) - diagonal) * StraightCost) * 5 / 4;
}

Vec2 Flat(Vec3 point)
{
    return {point.x, point.z};
}

} // namespace

// Rounds the number of cells up, so the grid may reach past max: a width of 10 with cells of 3
// gives 4 cells, which cover 12.
PathGrid::PathGrid(Vec2 min, Vec2 max, float cellSize)
    : origin(min), cellSize(cellSize), size(glm::ceil((max - min) / cellSize)), blocked(size_t(size.x * size.y)),
      visits(blocked.size())
{
}

void PathGrid::Clear()
{
    std::ranges::fill(blocked, 0);
}

void PathGrid::Block(Vec2 min, Vec2 max)
{
    // A cell is blocked when its centre lies within the bounds. With cells of 1 from origin 0, the
    // range 1.2 to 3.6 blocks cells 1 to 3, whose centres are 1.5 to 3.5; the range 1.6 to 2.4
    // holds no centre, so first exceeds last and nothing is blocked.
    const Cell first = glm::max(Cell(glm::ceil((min - origin) / cellSize - 0.5f)), Cell(0));
    const Cell last = glm::min(Cell(glm::floor((max - origin) / cellSize - 0.5f)), size - 1);
    for (int y = first.y; y <= last.y; ++y)
        for (int x = first.x; x <= last.x; ++x)
            blocked[IndexOf({x, y})] = 1;
}

bool PathGrid::IsClear(Vec3 from, Vec3 to) const
{
    Cell cell = CellAt(from);
    const Cell last = CellAt(to);
    const Vec2 start = (Flat(from) - origin) / cellSize;
    const Vec2 span = (Flat(to) - Flat(from)) / cellSize;

    // Walks from cell to cell, always over the border that the line meets next.
    Cell step;
    Vec2 nextBorder, borderGap; // in shares of the line
    for (int axis = 0; axis < 2; ++axis) {
        step[axis] = span[axis] > 0 ? 1 : -1;
        // The floor avoids a division by zero on an axis along which the line does not move.
        borderGap[axis] = 1 / std::max(std::abs(span[axis]), 1e-6f);
        // A line from 0.25 to 2.25 on one axis spans 2 cells, so its borders are 0.5 apart and the
        // first, at 1, comes after 0.75 * 0.5 = 0.375 of the line.
        nextBorder[axis] = std::abs(float(cell[axis] + (step[axis] > 0)) - start[axis]) * borderGap[axis];
    }
    while (IsFree(cell)) {
        if (cell == last)
            return true;
        // An axis that has reached its last cell is not stepped again, so rounding in the borders
        // cannot carry the walk past the end. Outside the grid no cell is free, which ends the
        // walk as well.
        const int axis = cell.y == last.y || (cell.x != last.x && nextBorder.x < nextBorder.y) ? 0 : 1;
        cell[axis] += step[axis];
        nextBorder[axis] += borderGap[axis];
    }
    return false;
}

std::vector<Vec3> PathGrid::FindPath(Vec3 start, Vec3 goal)
{
    if (IsClear(start, goal))
        return {start, goal};

    const std::optional<Cell> from = NearestFree(start);
    const std::optional<Cell> to = NearestFree(goal);
    if (!from || !to || !Search(*from, *to))
        return {};

    // The search left links from each cell to the one before it, so the steps are gathered from
    // the goal backwards and then reversed. The centres take the height of the start.
    std::vector<Vec3> steps{goal};
    for (int index = IndexOf(*to); index != IndexOf(*from); index = visits[index].cameFrom)
        steps.push_back(CentreOf(CellOf(index), start.y));
    steps.push_back(CentreOf(*from, start.y));
    steps.push_back(start);
    std::ranges::reverse(steps);
    return PullTaut(steps);
}

PathGrid::Cell PathGrid::CellAt(Vec3 point) const
{
    return glm::floor((Flat(point) - origin) / cellSize);
}

Vec3 PathGrid::CentreOf(Cell cell, float height) const
{
    const Vec2 centre = origin + (Vec2(cell) + 0.5f) * cellSize;
    return {centre.x, height, centre.y};
}

bool PathGrid::IsFree(Cell cell) const
{
    return cell.x >= 0 && cell.y >= 0 && cell.x < size.x && cell.y < size.y && !blocked[IndexOf(cell)];
}

std::optional<PathGrid::Cell> PathGrid::NearestFree(Vec3 point) const
{
    if (IsFree(point))
        return CellAt(point);

    const Cell wanted = CellAt(point);
    std::optional<Cell> nearest;
    float best = std::numeric_limits<float>::max();
    for (Cell cell(0); cell.y < size.y; ++cell.y)
        for (cell.x = 0; cell.x < size.x; ++cell.x) {
            const Vec2 offset = cell - wanted;
            // Whole cells are compared by squared distance, and of equally near ones the first in
            // row order stays. If all are blocked, the result is empty.
            if (const float distance = glm::dot(offset, offset); distance < best && !blocked[IndexOf(cell)]) {
                best = distance;
                nearest = cell;
            }
        }
    return nearest;
}

/// A* over eight neighbours. Leaves the way back from `to` in `visits`.
bool PathGrid::Search(Cell from, Cell to)
{
    static constexpr Cell Neighbours[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
    constexpr int Settled = -1; // a cost that no other way can beat
    // The standard heap keeps its greatest element on top, so the reversed comparison brings up
    // the lowest estimate.
    const auto worse = [](const Candidate& a, const Candidate& b) { return a.estimate > b.estimate; };

    // A new number makes the visits of earlier searches stale without clearing them.
    ++search;
    visits[IndexOf(from)] = {0, IndexOf(from), search};
    frontier.assign(1, {Guess(from, to), 0, IndexOf(from)});
    while (!frontier.empty()) {
        std::ranges::pop_heap(frontier, worse);
        const Candidate here = frontier.back();
        frontier.pop_back();
        // A cell is pushed again whenever a cheaper way to it turns up. Its older entries no
        // longer match the recorded cost and are skipped here.
        if (here.cost != visits[here.index].cost)
            continue;
        visits[here.index].cost = Settled;
        const Cell cell = CellOf(here.index);
        if (cell == to)
            return true;

        for (const Cell& offset : Neighbours) {
            const Cell next = cell + offset;
            const bool diagonal = offset.x != 0 && offset.y != 0;
            // A diagonal step needs both cells beside it free too, or the way would cut the corner
            // of an obstacle.
            if (!IsFree(next) || (diagonal && (!IsFree(Cell(next.x, cell.y)) || !IsFree(Cell(cell.x, next.y)))))
                continue;
            const int cost = here.cost + (diagonal ? DiagonalCost : StraightCost);
            Visit& visit = visits[IndexOf(next)];
            // A settled cell's cost of -1 is below any real one, so it is never reopened. As the
            // guess overstates, the way found may therefore not be the very cheapest.
            if (visit.search == search && visit.cost <= cost)
                continue;
            visit = {cost, here.index, search};
            frontier.push_back({cost + Guess(next, to), cost, IndexOf(next)});
            std::ranges::push_heap(frontier, worse);
        }
    }
    return false;
}

/// Keeps only the steps at which the way has to turn.
std::vector<Vec3> PathGrid::PullTaut(const std::vector<Vec3>& steps) const
{
    std::vector<size_t> corners{0};
    while (corners.back() + 1 < steps.size()) {
        size_t next = steps.size() - 1;
        // Looks from the last corner for the farthest step in sight. The step right after the
        // corner is taken untested, so the loop always advances, even from a start inside a
        // blocked cell.
        while (next > corners.back() + 1 && !IsClear(steps[corners.back()], steps[next]))
            --next;
        corners.push_back(next);
    }

    // The farthest step in sight may lie well past the obstacle: slide each corner back to where the way is shortest.
    std::vector<Vec3> path{steps.front()};
    for (size_t i = 1; i + 1 < corners.size(); ++i) {
        const Vec3 before = path.back();
        // The next corner has not been slid yet; when its turn comes, it moves only to a step in
        // sight of this one.
        const Vec3 after = steps[corners[i + 1]];
        const auto lengthOver = [&](size_t step) {
            return glm::distance(before, steps[step]) + glm::distance(steps[step], after);
        };
        // Goes back towards the corner before, moving this one to each step that is shorter than
        // the best so far and in sight of both neighbours.
        for (size_t step = corners[i] - 1; step > corners[i - 1]; --step)
            if (lengthOver(step) < lengthOver(corners[i]) && IsClear(steps[step], after) &&
                IsClear(before, steps[step]))
                corners[i] = step;
        path.push_back(steps[corners[i]]);
    }
    path.push_back(steps.back());
    return path;
}

} // namespace tide
