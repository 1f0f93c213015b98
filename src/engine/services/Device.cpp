/*
 * Maps ISO locale codes to a language, treating Chinese apart because its script is chosen by the
 * country.
 */
#include "engine/services/Device.h"

#include <utility>

namespace tide {

Language LanguageOfLocale(std::string_view language, std::string_view country)
{
    if (language == "zh") {
        if (country.empty())
            return Language::Chinese;
        // ("zh", "HK") gives ChineseTraditional; any country not listed, such as "CN", gives
        // ChineseSimplified.
        const bool traditional = country == "TW" || country == "HK" || country == "MO";
        return traditional ? Language::ChineseTraditional : Language::ChineseSimplified;
    }

    using enum Language;
    static constexpr std::pair<std::string_view, Language> Codes[] = {
        {"en", English},  {"fr", French},  {"de", German},     {"id", Indonesian}, {"it", Italian},
        {"ja", Japanese}, {"ko", Korean},  {"pt", Portuguese}, {"ru", Russian},    {"es", Spanish},
        {"th", Thai},     {"tr", Turkish}, {"vi", Vietnamese}};
    // The match is exact and case-sensitive, so "EN" or "en-US" ends as Other.
    for (const auto& [code, known] : Codes)
        if (code == language)
            return known;
    return Other;
}

} // namespace tide
