/*
 * Reads the unit names and translates text keys into the current language. That language is a
 * single value shared by the whole program; SetCurLang changes it and announces the change, and
 * GetValue consults it on each call. A key without a translation comes back as it is.
 */
#include "framework/tables/TextRows.h"

#include "engine/core/Log.h"
#include "framework/bus/Send.h"
#include "framework/tables/TableLine.h"

namespace tide {
namespace {

struct TableLanguage : Singleton<TableLanguage> {
    Language current = Language::English;
};

} // namespace

void RefUnits::LoadByLine(const TableLine& line)
{
    UnitsID = line.GetInt("UnitsID");
    Part = line.GetString("Part");
}

void RefLanguage::LoadByLine(const TableLine& line)
{
    Key = line.GetString("Key");
    CN = line.GetString("CN");
    SetCurLang(Device::Instance().language);
}

Language RefLanguage::CurLang()
{
    return TableLanguage::Instance().current;
}

void RefLanguage::SetCurLang(Language language)
{
    TableLanguage::Instance().current = language;
    Log::Info("Set Language :{}", static_cast<int>(language));
    // Sent after the new language is stored, so a receiver that asks for texts gets them in that
    // language.
    Send::SendMsg(SendType::LangChange);
}

std::string RefLanguage::GetValue(std::string_view key)
{
    const auto& rows = RefTable<RefLanguage, std::string>::Instance().cacheMap;
    const RefLanguage* row = rows.Find(std::string(key));
    if (!row) {
        if (!key.empty() && !rows.empty()) // without a table, a missing row is no news
            Log::Info("error RefLanguage key:{}", key);
        return std::string(key);
    }
    const bool chinese = CurLang() == Language::Chinese || CurLang() == Language::ChineseSimplified;
    // The table has a column only for Chinese; for other languages the key itself is the text.
    std::string text = chinese ? row->CN : row->Key;
    // A real line break would end the table row, so cells write it as a backslash and an n.
    for (auto at = text.find("\\n"); at != text.npos; at = text.find("\\n", at))
        text.replace(at, 2, "\n");
    return text.empty() ? std::string(key) : text;
}

std::string RefLanguage::GetValueParam(std::string_view key, std::span<const FormatArg> args)
{
    // For an unknown key, the key itself serves as the format pattern.
    return FormatList(GetValue(key), args);
}

} // namespace tide
