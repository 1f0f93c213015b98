#include "framework/settings/SoundMgr.h"

#include "engine/core/Time.h"
#include "engine/services/Audio.h"
#include "framework/resources/LocalAssetMgr.h"

namespace tide {
namespace {

int Priority(SoundType type)
{
    switch (type) {
    case SoundType::ADBtn:
        return 2;
    case SoundType::cost:
    case SoundType::coinGet:
        return 1;
    default:
        return 0;
    }
}

} // namespace

void SoundMgr::PlaySound(SoundType type)
{
    auto& requested = Instance().requested;
    if (!requested || Priority(type) > Priority(*requested))
        requested = type;
}

void SoundMgr::PlayMusic(std::string_view name)
{
    Audio::PlayMusic(LocalAssetMgr::Load_Music(name));
}

void SoundMgr::OnUpdate()
{
    if (!requested)
        return;
    const SoundType type = *requested;
    requested.reset();

    const auto last = playRecord.find(type);
    if (last != playRecord.end() && Time::Now() - last->second < playCD)
        return;
    playRecord[type] = Time::Now();
    Audio::PlayEffect(LocalAssetMgr::Load_Music(EnumName(type)));
}

} // namespace tide
