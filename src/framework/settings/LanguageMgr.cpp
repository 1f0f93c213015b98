#include "framework/settings/LanguageMgr.h"

#include "framework/bus/Send.h"
#include "framework/save/LocalSave.h"

#include <algorithm>

namespace tide {
namespace {

constexpr std::string_view LanguageKey = "CurLanguage";

constexpr OfferedLanguage Languages[] = {
    {Language::English, "English"},
    {Language::ChineseSimplified, "简体中文"},
    {Language::ChineseTraditional, "繁體中文"},
    {Language::German, "Deutsch"},
    {Language::Spanish, "Español"},
    {Language::French, "français"},
    {Language::Indonesian, "Bahasa Indonesia"},
    {Language::Italian, "Italiano"},
    {Language::Japanese, "日本語"},
    {Language::Korean, "한국인"},
    {Language::Portuguese, "português"},
    {Language::Russian, "русский"},
    {Language::Thai, "ไทย"},
    {Language::Turkish, "Türk"},
    {Language::Vietnamese, "Tiếng Việt"},
};

} // namespace

void LanguageMgr::Init()
{
    const int saved = LocalSave::GetInt(LanguageKey, static_cast<int>(Language::English));
    const Language wanted = LocalSave::HasKey(LanguageKey) ? static_cast<Language>(saved) : Device::Instance().language;
    SwitchLanguage(NearestOffered(wanted).code);
}

void LanguageMgr::SwitchLanguage(Language language)
{
    curLang = language;
    LocalSave::SetInt(LanguageKey, static_cast<int>(language));
    Send::SendMsg(SendType::LangChange);
}

std::span<const OfferedLanguage> LanguageMgr::Offered()
{
    return Languages;
}

const OfferedLanguage& LanguageMgr::NearestOffered(Language language)
{
    const Language code = language == Language::Chinese ? Language::ChineseSimplified : language;
    const auto* found = std::ranges::find(Languages, code, &OfferedLanguage::code);
    return found == std::end(Languages) ? Languages[0] : *found;
}

} // namespace tide
