// The text of a save: one JSON object, a member a line. See docs/save-file.md.
#pragma once

#include <string_view>

namespace tide {

class PreferenceTable;

/// Writes the table to an open file, by signal-safe calls only. Returns false, with errno set, if a write fails.
bool WriteSave(const PreferenceTable& table, int file) noexcept;

/// Adds the values of a save to the table. Returns false, having added nothing, if the text is not a save.
bool ReadSave(std::string_view text, PreferenceTable& table);

} // namespace tide
