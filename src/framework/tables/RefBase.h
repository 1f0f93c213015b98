// What every row class has in common: the rows of its table, by key and in the table's order.
#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/core/Singleton.h"

#include <string>
#include <string_view>

namespace tide {

struct TableLine;

namespace detail {
void LogMissingRow(std::string_view className, int key);
[[noreturn]] void ThrowMissingRow(std::string_view className, int key);
} // namespace detail

/// The loaded rows of one table. They never move, so a pointer to one is good for the whole run.
template <class Row, class Key = int>
struct RefTable : Singleton<RefTable<Row, Key>> {
    OrderedMap<Key, Row> cacheMap;
};

/// A row class gives its `ClassName`, from which the resource is named, its `KeyColumn`, and `LoadByLine`.
template <class Row>
struct RefBase {
    static const OrderedMap<int, Row>& Rows() { return RefTable<Row>::Instance().cacheMap; }

    /// Logs an error and gives null when there is no such row.
    static const Row* GetRef(int key)
    {
        const Row* row = Rows().Find(key);
        if (!row)
            detail::LogMissingRow(Row::ClassName, key);
        return row;
    }

    /// For a row that the caller cannot do without: throws when there is none.
    static const Row& Require(int key)
    {
        const Row* row = Rows().Find(key);
        if (!row)
            detail::ThrowMissingRow(Row::ClassName, key);
        return *row;
    }
};

} // namespace tide
