// A level grid of free and blocked cells, and the search for a short way across it.
#pragma once

#include "engine/core/Math.h"

#include <glm/ext/vector_int2.hpp>

#include <cstdint>
#include <optional>
#include <vector>

namespace tide {

/// Points are given in the world; only their x and z count.
class PathGrid {
public:
    PathGrid() = default;
    /// Covers the rectangle between two (x, z) corners, all free.
    PathGrid(Vec2 min, Vec2 max, float cellSize);

    void Clear();
    /// Blocks every cell whose centre lies in the rectangle.
    void Block(Vec2 min, Vec2 max);

    bool IsFree(Vec3 point) const { return IsFree(CellAt(point)); }
    /// Whether the straight line between two points crosses free cells only.
    bool IsClear(Vec3 from, Vec3 to) const;

    /// The corners of a way of straight legs from exactly `start` to exactly `goal`, or nothing when they are cut off
    /// from each other. An end that is blocked or off the grid is reached over the nearest free cell.
    std::vector<Vec3> FindPath(Vec3 start, Vec3 goal);

private:
    using Cell = glm::ivec2;

    struct Visit {
        int cost = 0;
        int cameFrom = 0;
        uint32_t search = 0; // the record is stale unless this is the current search
    };
    struct Candidate {
        int estimate, cost, index;
    };

    Cell CellAt(Vec3 point) const;
    Vec3 CentreOf(Cell cell, float height) const;
    int IndexOf(Cell cell) const { return cell.y * size.x + cell.x; }
    Cell CellOf(int index) const { return {index % size.x, index / size.x}; }
    bool IsFree(Cell cell) const;
    std::optional<Cell> NearestFree(Vec3 point) const;
    bool Search(Cell from, Cell to);
    std::vector<Vec3> PullTaut(const std::vector<Vec3>& steps) const;

    Vec2 origin{0};
    float cellSize = 1;
    Cell size{0};
    std::vector<uint8_t> blocked;

    // Kept between searches for their memory.
    std::vector<Visit> visits;
    std::vector<Candidate> frontier;
    uint32_t search = 0;
};

} // namespace tide
