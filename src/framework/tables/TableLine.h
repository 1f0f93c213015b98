// One row of a design table while it is being read: its cells by column name.
#pragma once

#include "engine/core/NamedEnum.h"

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tide {

/// A row that cannot be used. The loader logs it and goes on with the next.
struct BadTableRow : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// An empty cell reads as zero, false or empty text. So does a column that the table lacks, which is logged.
struct TableLine {
    std::string_view table;
    int lineNumber = 0; ///< in the file, for messages
    std::span<const std::string_view> columns;
    std::vector<std::string_view> cells; ///< trimmed, one for each column

    int GetInt(std::string_view column) const;
    float GetFloat(std::string_view column) const;
    bool GetBool(std::string_view column) const;
    std::string GetString(std::string_view column) const;

    /// By name or number. Throws `BadTableRow` when the column is missing or the cell names no member.
    template <NamedEnum E>
    E GetEnum(std::string_view column) const
    {
        const std::string_view* cell = Find(column);
        if (!cell)
            throw BadTableRow(Describe(column, "is missing"));
        if (cell->empty())
            return E{};
        if (const auto member = ParseEnum<E>(*cell))
            return *member;
        throw BadTableRow(Describe(column, "names no member"));
    }

private:
    const std::string_view* Find(std::string_view column) const;
    std::string_view Cell(std::string_view column) const;
    std::string Describe(std::string_view column, std::string_view fault) const;
};

} // namespace tide
