#include "engine/audio/Mixer.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>

namespace tide {
namespace {

constexpr int SampleRate = 44100;
constexpr int BufferFrames = 1024; // 23 ms
constexpr int EffectChannels = 16; // effects that can sound at once
constexpr int AllChannels = -1;
constexpr int ForEver = -1;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// A sound that cannot be read is reported and gives null.
template <class T>
Owned<T> Load(std::string_view path, T* (*open)(const char*), void (*close)(T*))
{
    Owned<T> sound(open(Assets::Locate(std::string(path) + ".ogg").value_or("").c_str()), close);
    if (!sound)
        Log::Error("Cannot load the sound {}: {}", path, Mix_GetError());
    return sound;
}

class Mixer final : public AudioOutput {
public:
    Mixer() { Mix_AllocateChannels(EffectChannels); }

    ~Mixer() override
    {
        effects.clear();
        music.reset();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void PlayEffect(std::string_view path) override
    {
        auto effect = effects.find(path);
        if (effect == effects.end())
            effect = effects.emplace(path, Load(path, Mix_LoadWAV, Mix_FreeChunk)).first;
        if (effect->second)
            Mix_PlayChannel(AllChannels, effect->second.get(), 0);
    }

    float PlayMusic(std::string_view path) override
    {
        Owned<Mix_Music> next = Load(path, Mix_LoadMUS, Mix_FreeMusic);
        if (!next)
            return 0;
        music = std::move(next);
        Mix_PlayMusic(music.get(), ForEver);
        return static_cast<float>(Mix_MusicDuration(music.get()));
    }

    void SetVolumes(float musicVolume, float effectVolume) override
    {
        Mix_VolumeMusic(static_cast<int>(musicVolume * MIX_MAX_VOLUME));
        Mix_Volume(AllChannels, static_cast<int>(effectVolume * MIX_MAX_VOLUME));
    }

    void SetPaused(bool paused) override
    {
        if (paused) {
            Mix_PauseMusic();
            Mix_Pause(AllChannels);
        } else {
            Mix_ResumeMusic();
            Mix_Resume(AllChannels);
        }
    }

private:
    std::map<std::string, Owned<Mix_Chunk>, std::less<>> effects;
    Owned<Mix_Music> music{nullptr, nullptr};
};

} // namespace

std::unique_ptr<AudioOutput> OpenMixer()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(SampleRate, MIX_DEFAULT_FORMAT, 2, BufferFrames) == 0)
        return std::make_unique<Mixer>();

    Log::Info("No sound device, so the game runs silent ({})", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

} // namespace tide
