#include "framework/settings/SettingsMgr.h"

#include "engine/services/Audio.h"
#include "framework/save/LocalSave.h"

namespace tide {
namespace {

constexpr std::string_view SoundKey = "OpenSound";
constexpr std::string_view MusicKey = "OpenMusic";
constexpr std::string_view VibrateKey = "OpenVibrate";
constexpr float MusicVolume = 0.5f;
constexpr float SoundVolume = 1;

} // namespace

void SettingsMgr::Init()
{
    openSound = LocalSave::GetBool(SoundKey, true);
    openMusic = LocalSave::GetBool(MusicKey, true);
    openVibrate = LocalSave::GetBool(VibrateKey, true);
    ApplyVolumes();
    LanguageMgr::Instance().Init();
}

void SettingsMgr::SetOpenSound(bool open)
{
    openSound = open;
    LocalSave::SetBool(SoundKey, open);
    ApplyVolumes();
}

void SettingsMgr::SetOpenMusic(bool open)
{
    openMusic = open;
    LocalSave::SetBool(MusicKey, open);
    ApplyVolumes();
}

void SettingsMgr::SetOpenVibrate(bool open)
{
    openVibrate = open;
    PlayVibrate();
    LocalSave::SetBool(VibrateKey, open);
}

std::string_view SettingsMgr::GetLanguageDesc(Language language)
{
    return LanguageMgr::NearestOffered(language).name;
}

void SettingsMgr::PlayVibrate(HapticType type) const
{
    if (openVibrate)
        Haptics::Pulse(type);
}

void SettingsMgr::ApplyVolumes() const
{
    Audio::SetMusicVolume(openMusic ? MusicVolume : 0);
    Audio::SetEffectVolume(openSound ? SoundVolume : 0);
}

} // namespace tide
