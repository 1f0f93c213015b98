// The player's switches for sound, music and vibration, and the chosen language. Every change is saved and applied.
#pragma once

#include "engine/core/Singleton.h"
#include "engine/services/Haptics.h"
#include "framework/settings/LanguageMgr.h"

namespace tide {

class SettingsMgr : public Singleton<SettingsMgr> {
public:
    void Init();

    bool OpenSound() const { return openSound; }
    bool OpenMusic() const { return openMusic; }
    bool OpenVibrate() const { return openVibrate; }
    void SetOpenSound(bool open);
    void SetOpenMusic(bool open);
    void SetOpenVibrate(bool open);

    static Language CurLang() { return LanguageMgr::Instance().CurLang(); }
    static void SetCurLang(Language language) { LanguageMgr::Instance().SwitchLanguage(language); }
    /// The language's name in that language; "English" for one that is not offered.
    static std::string_view GetLanguageDesc(Language language);

    /// One pulse, if vibration is on.
    void PlayVibrate(HapticType type = HapticType::LightImpact) const;

private:
    void ApplyVolumes() const;

    bool openSound = false;
    bool openMusic = false;
    bool openVibrate = false;
};

} // namespace tide
