// What the game may know and ask of the machine it runs on. The host fills it in and obeys it.
#pragma once

#include "engine/core/Singleton.h"

#include <string>
#include <string_view>

namespace tide {

/// The numbers are stored in saves.
enum class Language {
    Chinese = 6, // script not known
    English = 10,
    French = 14,
    German = 15,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Portuguese = 28,
    Russian = 30,
    Spanish = 34,
    Thai = 36,
    Turkish = 37,
    Vietnamese = 39,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Other = 42,
};

/// The language of a locale given as ISO codes, such as ("zh", "TW"). The country may be empty.
Language LanguageOfLocale(std::string_view language, std::string_view country);

class Device : public Singleton<Device> {
public:
    Language language = Language::English;
    /// The system's name. On Android it ends in the interface level: "Android / API-29".
    std::string operatingSystem = "Linux";

    /// Set by the game: the screen must not go to sleep.
    bool keepAwake = false;
    /// Set by the game: frames are shown at the display's vertical blank.
    bool verticalSync = false;
};

} // namespace tide
