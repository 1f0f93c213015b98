// Shared records that come and go all the time: baskets, cubes, products and floating garbage.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace tide {

/// A view may go on reading a record that the model has dropped, so records are shared. One that nobody holds any
/// more is handed out again, and a factory in its stride allocates nothing.
template <class Record>
class RecordStock {
public:
    std::shared_ptr<Record> Make(const Record& value)
    {
        // Records retire roughly in the order they were made, so the search goes on from where it last stopped.
        for (std::size_t tried = 0; tried < records.size(); ++tried) {
            cursor = (cursor + 1) % records.size();
            if (records[cursor].use_count() == 1) {
                *records[cursor] = value;
                return records[cursor];
            }
        }
        return records.emplace_back(std::make_shared<Record>(value));
    }

private:
    std::vector<std::shared_ptr<Record>> records;
    std::size_t cursor = 0;
};

/// Calls `step` for each record, oldest first. Where it returns true the record leaves the list and `arrived` is
/// called.
template <class Record, class Step, class Arrived>
void Convey(std::vector<std::shared_ptr<Record>>& records, Step step, Arrived arrived)
{
    for (std::size_t i = 0; i < records.size();) {
        if (step(*records[i])) {
            records.erase(records.begin() + static_cast<std::ptrdiff_t>(i));
            arrived();
        } else {
            ++i;
        }
    }
}

} // namespace tide
