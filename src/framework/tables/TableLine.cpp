#include "framework/tables/TableLine.h"

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"

#include <fmt/format.h>

namespace tide {

int TableLine::GetInt(std::string_view column) const
{
    return ParseInt(Cell(column)).value_or(0);
}
float TableLine::GetFloat(std::string_view column) const
{
    return ParseFloat(Cell(column)).value_or(0);
}
std::string TableLine::GetString(std::string_view column) const
{
    return std::string(Cell(column));
}

bool TableLine::GetBool(std::string_view column) const
{
    const std::string_view cell = Cell(column);
    const bool isTrue = EqualsIgnoringCase(cell, "True");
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
    const std::string quoted = cell ? fmt::format(" \"{}\"", *cell) : "";
    return fmt::format("Table {}, line {}, column {}:{} {}", table, lineNumber, column, quoted, fault);
}

} // namespace tide
