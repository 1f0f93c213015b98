// Loads the design tables from "refdata/" while the loading window shows.
#pragma once

#include "engine/core/Singleton.h"
#include "engine/scene/Routine.h"
#include "framework/tables/D2TableMgr.h"
#include "framework/tables/RefBase.h"

#include <type_traits>

namespace tide {

class RefDataMgr : public Singleton<RefDataMgr> {
public:
    /// Lets one frame pass, and loads them all.
    Routine Init();
    /// Loads them one after another, at once.
    void LoadAll();

    /// Adds the rows in `text` to the table of `Row`. A row replaces an earlier one with the same key.
    template <class Row>
    static void LoadByText(std::string_view text)
    {
        D2TableMgr::LoadTableByText(TableName(Row::ClassName), text, [](const TableLine& line) {
            Row row;
            row.LoadByLine(line);
            if constexpr (std::is_base_of_v<RefBase<Row>, Row>)
                RefTable<Row>::Instance().cacheMap[line.GetInt(Row::KeyColumn)] = std::move(row);
            else
                RefTable<Row, std::string>::Instance().cacheMap[line.GetString(Row::KeyColumn)] = std::move(row);
        });
    }

    /// "RefManagerCardLv" gives "managercardlv".
    static std::string TableName(std::string_view className);
};

} // namespace tide
