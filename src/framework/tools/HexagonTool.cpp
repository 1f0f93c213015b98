/*
 * Converts between hexagon cells and points, and lists the cells of a ring. Both conversions and
 * the neighbour step rely on RowOffset for the shift of odd columns, so they agree only as long as
 * they share it.
 */
#include "framework/tools/HexagonTool.h"

#include "engine/core/Numbers.h"

namespace tide::HexagonTool {
namespace {

constexpr float ColumnStep = 1.5f;       // edge lengths
constexpr float RowStep = 2 * 0.866025f; // edge lengths

float RowOffset(int column)
{
    // Compared with 0 and not 1, because the remainder of a negative odd column is -1.
    return column % 2 != 0 ? 0.5f : 0;
}

/// The neighbour `across` columns and `halfRows` half rows away.
HexIndex Step(HexIndex from, int across, int halfRows)
{
    const int column = from.column + across;
    // The same move changes the row differently by column: with across 1 and halfRows -1, cell (0,
    // 0) gives 0 - 0.5 - 0.5 = -1, but (1, 0) gives 0.5 - 0.5 - 0 = 0.
    return {column, from.row + RoundToInt(RowOffset(from.column) + 0.5f * halfRows - RowOffset(column))};
}

} // namespace

Vec3 Index2Vector3(HexIndex index, float gridLength)
{
    return {ColumnStep * gridLength * index.column, 0, RowStep * gridLength * (index.row + RowOffset(index.column))};
}

HexIndex Vector32Index(Vec3 point, float gridLength)
{
    const int column = RoundToInt(point.x / (ColumnStep * gridLength));
    return {column, RoundToInt(point.y / (RowStep * gridLength) - RowOffset(column))};
}

std::vector<HexIndex> GetRing(HexIndex centre, int radius)
{
    if (radius == 0)
        return {centre};
    constexpr int clockwiseFromTop[6][2] = {{1, -1}, {0, -2}, {-1, -1}, {-1, 1}, {0, 2}, {1, 1}};
    std::vector<HexIndex> ring;
    // Starts at the top corner. Six sides of `radius` steps lead back to it, and each cell is
    // noted before the step, so no corner is listed twice.
    HexIndex cell{centre.column, centre.row + radius};
    for (const auto& [across, halfRows] : clockwiseFromTop) {
        for (int i = 0; i < radius; ++i) {
            ring.push_back(cell);
            cell = Step(cell, across, halfRows);
        }
    }
    return ring;
}

} // namespace tide::HexagonTool
