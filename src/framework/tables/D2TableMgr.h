// The text format of the design tables: a free first line, a line of column names, then one row a line, with tabs
// between the cells.
#pragma once

#include "framework/tables/TableLine.h"

#include <functional>

namespace tide::D2TableMgr {

/// Hands each row to `readRow`. A row that is cut short, repeats an earlier first cell or throws `BadTableRow` is
/// logged and skipped.
void LoadTableByText(std::string_view name, std::string_view text,
                     const std::function<void(const TableLine&)>& readRow);

} // namespace tide::D2TableMgr
