// The rows of the tables that give texts: number suffixes and translations.
#pragma once

#include "engine/core/Format.h"
#include "engine/services/Device.h"
#include "framework/tables/RefBase.h"

namespace tide {

/// The suffix of a number divided by 1000 one time more than the key says: 0 is "K".
struct RefUnits : RefBase<RefUnits> {
    static constexpr std::string_view ClassName = "RefUnits", KeyColumn = "UnitsID";
    void LoadByLine(const TableLine& line);

    int UnitsID = 0;
    std::string Part;
};

/// A label's translation, by its English text. The table is not among those loaded at start-up, so every label shows
/// its key.
struct RefLanguage {
    static constexpr std::string_view ClassName = "RefLanguage", KeyColumn = "Key";
    void LoadByLine(const TableLine& line);

    std::string Key;
    std::string CN;

    static Language CurLang();
    static void SetCurLang(Language language);
    /// The text in the current language, or the key itself when there is none.
    static std::string GetValue(std::string_view key);
    static std::string GetValueParam(std::string_view key, std::span<const FormatArg> args);
};

} // namespace tide
