#include "engine/geometry/Waters.h"

#include <algorithm>

namespace tide {
namespace {

constexpr float TileSize = 48.f;
constexpr float FinestCell = 1.6f;
constexpr float OpenSea = 70.f;  // from here out the water looks the same
constexpr float SurfZone = 8.f;  // up to here there is foam, which shows any error in the distance
constexpr float Overlap = 0.01f; // closes the hairline cracks between cells of different sizes

float ShoreDistance(std::span<const Outline> lands, Vec2 point)
{
    float nearest = OpenSea;
    for (const Outline& land : lands)
        nearest = std::min(nearest, SignedDistance(land, point));
    return nearest;
}

/// The distances from the shore at a cell's corners, row by row. A cell hands them down to its quarters.
using Corners = std::array<float, 4>;

/// Adds a cell whole if the distance across it is as good as linear, and in quarters if not.
void AddSeaCell(Shape& shape, std::span<const Outline> lands, Vec2 min, Vec2 size, const Corners& corners)
{
    const auto at = [&](float x, float z) { return ShoreDistance(lands, min + size * Vec2(x, z)); };
    const float middle = at(0.5f, 0.5f), reach = glm::length(size) * 0.5f;
    if (middle < -reach - FinestCell)
        return;
    const std::array grid{corners[0],  at(0.5f, 0), corners[1],  //
                          at(0, 0.5f), middle,      at(1, 0.5f), //
                          corners[2],  at(0.5f, 1), corners[3]};

    float error = 0.f;
    for (const auto [from, to] : {std::array{0, 2}, {6, 8}, {0, 6}, {2, 8}, {0, 8}, {2, 6}})
        error = std::max(error, std::abs((grid[from] + grid[to]) * 0.5f - grid[(from + to) / 2]));
    const float tolerance = middle - reach < SurfZone ? 0.08f : 0.4f;
    if (error > tolerance && std::max(size.x, size.y) > FinestCell) {
        for (const int first : {0, 1, 3, 4})
            AddSeaCell(shape, lands, min + size * Vec2(first % 3, first / 3) * 0.5f, size * 0.5f,
                       {grid[first], grid[first + 1], grid[first + 3], grid[first + 4]});
        return;
    }
    const auto corner = [&](int x, int z) {
        return shape.AddPoint(OnGround(min + (size + Overlap) * Vec2(x, z)), grid[2 * x + 6 * z]);
    };
    shape.AddFace({corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)}, {0.f, 1.f, 0.f});
}

} // namespace

std::vector<Shape> SeaShapes(Vec2 min, Vec2 max, std::span<const Outline> lands)
{
    const Vec2 tiles = glm::max(glm::ceil((max - min) / TileSize), 1.f);
    const Vec2 size = (max - min) / tiles;
    std::vector<Shape> shapes;
    for (int row = 0; row < int(tiles.y); ++row) {
        for (int column = 0; column < int(tiles.x); ++column) {
            const auto at = [&](int x, int z) { return ShoreDistance(lands, min + size * Vec2(column + x, row + z)); };
            AddSeaCell(shapes.emplace_back(), lands, min + size * Vec2(column, row), size,
                       {at(0, 0), at(1, 0), at(0, 1), at(1, 1)});
        }
    }
    return shapes;
}

Shape FoamShape(const Outline& waterline, float width)
{
    constexpr float Reach = 3.f; // in widths: room for the wobble and the broken outer line
    const Outline hull = Anticlockwise(waterline);
    const Outline edge = Grown(hull, width * Reach);
    const int count = int(hull.size());
    const Vec3 up(0.f, 1.f, 0.f);

    Shape shape;
    for (int i = 0; i < count; ++i) {
        shape.AddPoint(OnGround(hull[i]), 0.f);
        shape.AddPoint(OnGround(edge[i]), Reach);
    }
    for (int i = 0; i < count; ++i) {
        const int next = (i + 1) % count;
        shape.AddFace({2 * i, 2 * i + 1, 2 * next + 1, 2 * next}, up);
    }
    for (const auto& [a, b, c] : Triangulate(hull))
        shape.AddFace({2 * a, 2 * b, 2 * c}, up);
    return shape;
}

} // namespace tide
