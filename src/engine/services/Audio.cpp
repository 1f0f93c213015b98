/*
 * Holds the current music, its length and both volumes in one shared state, and forwards calls to
 * the output while there is one. The volumes outlast a change of output, since a new one is given
 * them at once. Music and pausing are passed on only at the moment of the call.
 */
#include "engine/services/Audio.h"

#include "engine/core/Singleton.h"

#include <algorithm>

namespace tide {
namespace {

struct AudioState : Singleton<AudioState> {
    std::unique_ptr<AudioOutput> output;
    std::string music;
    float musicLength = 0;
    float musicVolume = 1;
    float effectVolume = 1;

    void ApplyVolumes() const
    {
        if (output)
            output->SetVolumes(musicVolume, effectVolume);
    }
};

AudioState& State()
{
    return AudioState::Instance();
}

} // namespace

void Audio::PlayEffect(std::string_view path)
{
    if (State().output)
        State().output->PlayEffect(path);
}

void Audio::PlayMusic(std::string_view path)
{
    State().music = path;
    // Without an output the length is 0, though the path is still kept.
    State().musicLength = State().output ? State().output->PlayMusic(path) : 0;
}

const std::string& Audio::Music()
{
    return State().music;
}

float Audio::MusicLength()
{
    return State().musicLength;
}

void Audio::SetMusicVolume(float volume)
{
    // Out-of-range values are clamped, so 1.5 is kept as 1.
    State().musicVolume = std::clamp(volume, 0.f, 1.f);
    State().ApplyVolumes();
}

void Audio::SetEffectVolume(float volume)
{
    State().effectVolume = std::clamp(volume, 0.f, 1.f);
    State().ApplyVolumes();
}

float Audio::MusicVolume()
{
    return State().musicVolume;
}

float Audio::EffectVolume()
{
    return State().effectVolume;
}

void Audio::SetPaused(bool paused)
{
    if (State().output)
        State().output->SetPaused(paused);
}

void Audio::SetOutput(std::unique_ptr<AudioOutput> output)
{
    // The previous output is destroyed here; null leaves the game silent.
    State().output = std::move(output);
    State().ApplyVolumes();
}

} // namespace tide
