// The text of a save: one JSON object, a member a line. See docs/save-file.md.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tide {

class PreferenceTable;

/// Writes the table to an open file, by signal-safe calls only. Returns false, with errno set, if a write fails.
bool WriteSave(const PreferenceTable& table, int file) noexcept;

/// Adds the values of a save to the table. Returns false, having added nothing, if the text is not a save.
bool ReadSave(std::string_view text, PreferenceTable& table);

/// JSON allows numbers that no double can hold, and its parser refuses the whole text for one of them. This is the
/// text with each of them in quotes, so that it costs only the value it stands for; nothing if the text has none.
std::optional<std::string> QuoteHugeNumbers(std::string_view text);

} // namespace tide
