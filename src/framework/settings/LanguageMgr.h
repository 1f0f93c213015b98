// Stores and announces the player's language.
#pragma once

#include "engine/core/Singleton.h"
#include "engine/services/Device.h"

#include <span>
#include <string_view>

namespace tide {

struct OfferedLanguage {
    Language code;
    std::string_view name; ///< in that language
};

class LanguageMgr : public Singleton<LanguageMgr> {
public:
    /// Takes the saved language, or at the first start the device's.
    void Init();
    Language CurLang() const { return curLang; }
    /// Saves the language and sends `LangChange`.
    void SwitchLanguage(Language language);

    /// In the order in which the settings list them.
    static std::span<const OfferedLanguage> Offered();
    /// Chinese of an unknown script reads as Simplified, and a language that is not offered as English.
    static const OfferedLanguage& NearestOffered(Language language);

private:
    Language curLang = Language::English;
};

} // namespace tide
