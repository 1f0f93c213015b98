/*
 * Gives typed values from one row by column name. The number, text and truth getters go through
 * Cell, which logs a missing column and carries on with empty text; GetEnum calls Find directly,
 * so that it can throw instead.
 */
#include "framework/tables/TableLine.h"

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstddef>
#include <string>

namespace tide {

int TableLine::GetInt(std::string_view column) const
{
    // Text that is no number gives 0 without a log entry; only a missing column is reported.
    return ParseInt(Cell(column)).value_or(0);
}
float TableLine::GetFloat(std::string_view column) const
{
    // The tables have always read a comma in the whole part as if it were absent, "1,5" as 15, wherever it stands.
    std::string cell(Cell(column));
    // The whole part ends at the first point or exponent, or at the end of the cell if there is
    // neither. "1,234.5" becomes "1234.5", while a comma after the point stays.
    const auto wholeEnd = cell.begin() + static_cast<std::ptrdiff_t>(std::min(cell.find_first_of(".eE"), cell.size()));
    cell.erase(std::remove(cell.begin(), wholeEnd, ','), wholeEnd);
    return ParseFloat(cell).value_or(0);
}
std::string TableLine::GetString(std::string_view column) const
{
    return std::string(Cell(column));
}

bool TableLine::GetBool(std::string_view column) const
{
    const std::string_view cell = Cell(column);
    const bool isTrue = EqualsIgnoringCase(cell, "True");
    // Other text, such as "yes" or "1", also reads as false, but is logged. An empty cell is a
    // normal false.
    if (!isTrue && !cell.empty() && !EqualsIgnoringCase(cell, "False"))
        Log::Error("{}", Describe(column, "is neither True nor False"));
    return isTrue;
}

const std::string_view* TableLine::Find(std::string_view column) const
{
    for (std::size_t i = columns.size(); i-- > 0;) // backwards: of two columns with one name, the later counts
        if (columns[i] == column)
            return &cells[i];
    return nullptr;
}

std::string_view TableLine::Cell(std::string_view column) const
{
    if (const auto* cell = Find(column))
        return *cell;
    Log::Error("{}", Describe(column, "is missing"));
    return {};
}

std::string TableLine::Describe(std::string_view column, std::string_view fault) const
{
    const auto* cell = Find(column);
    // The quoted text brings its own leading space, so the message also reads well when there is
    // no cell to quote.
    const std::string quoted = cell ? fmt::format(" \"{}\"", *cell) : "";
    return fmt::format("Table {}, line {}, column {}:{} {}", table, lineNumber, column, quoted, fault);
}

} // namespace tide
