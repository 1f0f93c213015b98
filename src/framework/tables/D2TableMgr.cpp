/*
 * Cuts the text of a table into lines and tab-separated cells, and hands each usable row to the
 * caller's readRow. The cells are views into the caller's text and the columns belong to this
 * call, so readRow must copy what it wants to keep.
 */
#include "framework/tables/D2TableMgr.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"

#include <unordered_set>

namespace tide::D2TableMgr {
namespace {

constexpr int FieldLine = 2; // counted without the empty lines

std::vector<std::string_view> Trimmed(std::vector<std::string_view> cells)
{
    for (auto& cell : cells)
        cell = Trim(cell);
    return cells;
}

} // namespace

void LoadTableByText(std::string_view name, std::string_view text, const std::function<void(const TableLine&)>& readRow)
{
    std::vector<std::string_view> columns;
    std::unordered_set<std::string_view> firstCells;
    int fileLine = 0;
    int countedLine = 0;
    for (const std::string_view line : Split(text, '\n')) {
        ++fileLine;
        // A line of blanks still counts here, though it is skipped below. If it stands where the
        // names should be, columns stays empty and the next row ends the load.
        countedLine += line.empty() ? 0 : 1;
        if (countedLine < FieldLine || Trim(line).empty())
            continue;

        auto cells = Split(line, '\t');
        if (countedLine == FieldLine) {
            columns = Trimmed(cells);
        } else if (columns.empty()) {
            Log::Error("ParseTable fieldCnt null(fieldLine: {}), name: {}", FieldLine, name);
            return;
        } else if (cells.size() == 1 && columns.size() > 1) {
            Log::Error("Table {}, line {}: a single cell is no row", name, fileLine);
        } else if (!firstCells.insert(cells[0]).second) {
            // The key stays taken even if readRow threw the earlier row out.
            Log::Error("Table {}, line {}: an earlier row has the key {}", name, fileLine, cells[0]);
        } else {
            // TableLine finds a cell by the position of its column, so both lists need one length:
            // with 5 columns, a row of 3 cells gains 2 empty ones, and a sixth cell is dropped.
            cells.resize(columns.size());
            try {
                readRow({name, fileLine, columns, Trimmed(std::move(cells))});
            } catch (const BadTableRow& fault) {
                Log::Error("{}; the row is skipped", fault.what());
            }
        }
    }
}

} // namespace tide::D2TableMgr
