/*
 * Plays effects and one piece of music through SDL2_mixer. A Mixer holds a SoundDevice whose
 * lifetime is that of the open audio device: a pause destroys it together with the sounds decoded
 * for it, and a resume opens another, sets the volumes again and fades the music in where it
 * stopped. The path, position and volumes must outlive that, so they are kept in the Mixer. With
 * no device, calls only record what a later resume needs.
 */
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
constexpr int MusicFadeIn = 300;   // milliseconds
constexpr int AllChannels = -1;
constexpr int ForEver = -1;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// A sound that cannot be read is reported and gives null.
template <class T>
Owned<T> Load(std::string_view path, T* (*open)(const char*), void (*close)(T*))
{
    // The temporary strings live until the end of this full expression, so the pointer from
    // c_str() holds while `open` runs.
    Owned<T> sound(open(Assets::Locate(std::string(path) + ".ogg").value_or("").c_str()), close);
    if (!sound)
        Log::Error("Cannot load the sound {}: {}", path, Mix_GetError());
    return sound;
}

/// The open sound device, and the sounds decoded for it.
struct SoundDevice {
    /// Null if it does not open.
    static std::unique_ptr<SoundDevice> Open()
    {
        auto device = std::make_unique<SoundDevice>();
        // The member initializer has already started the audio subsystem by now. If either step
        // fails, returning null destroys `device`, whose destructor gives the subsystem back.
        if (!device->hasSystem || Mix_OpenAudio(SampleRate, MIX_DEFAULT_FORMAT, 2, BufferFrames) != 0) {
            Log::Info("No sound device, so the game runs silent ({})", SDL_GetError());
            return nullptr;
        }
        Mix_AllocateChannels(EffectChannels);
        return device;
    }

    ~SoundDevice()
    {
        // The sounds must be freed before the mixer closes. Left to the members' own destruction
        // they would go after this body, when the library is already shut down.
        effects.clear();
        music.reset();
        Mix_CloseAudio();
        Mix_Quit();
        // SDL counts the starts of a subsystem, so only a start that succeeded may be matched by a
        // quit.
        if (hasSystem)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    const bool hasSystem = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // Keyed by asset path; std::less<> lets a string_view be looked up without building a string.
    std::map<std::string, Owned<Mix_Chunk>, std::less<>> effects;
    Owned<Mix_Music> music{nullptr, nullptr};
};

/// A pause closes the device: an open one goes on mixing silence, which costs a few percent of a processor.
class Mixer final : public AudioOutput {
public:
    explicit Mixer(std::unique_ptr<SoundDevice> device) : device(std::move(device)) {}

    void PlayEffect(std::string_view path) override
    {
        if (!device)
            return;
        auto effect = device->effects.find(path);
        // A failed load is stored as null too, so a missing effect is logged once per opened
        // device rather than at each play.
        if (effect == device->effects.end())
            effect = device->effects.emplace(path, Load(path, Mix_LoadWAV, Mix_FreeChunk)).first;
        // The mixer picks a free channel. When all 16 are busy the effect is dropped.
        if (effect->second)
            Mix_PlayChannel(AllChannels, effect->second.get(), 0);
    }

    float PlayMusic(std::string_view path) override
    {
        musicPath = path;
        musicPosition = 0;
        // While paused this returns 0, but the path is kept and the music starts on resume.
        return ResumeMusic() ? static_cast<float>(Mix_MusicDuration(device->music.get())) : 0;
    }

    void SetVolumes(float music, float effects) override
    {
        musicVolume = music;
        effectVolume = effects;
        if (!device)
            return;
        Mix_VolumeMusic(static_cast<int>(music * MIX_MAX_VOLUME));
        Mix_Volume(AllChannels, static_cast<int>(effects * MIX_MAX_VOLUME));
    }

    void SetPaused(bool paused) override
    {
        if (paused && device) {
            // The position has to be read before the reset below frees the music.
            if (device->music)
                musicPosition = Mix_GetMusicPosition(device->music.get());
            device.reset();
        } else if (!paused && !device) {
            device = SoundDevice::Open();
            // A newly opened device knows nothing of the earlier volumes, so they are set before
            // the music starts. If opening failed, both calls do no more than keep the state, and
            // the next resume tries again.
            SetVolumes(musicVolume, effectVolume);
            ResumeMusic();
        }
    }

private:
    bool ResumeMusic()
    {
        if (!device || musicPath.empty())
            return false;
        // The assignment frees the previous music, even when the new one fails to load.
        device->music = Load(musicPath, Mix_LoadMUS, Mix_FreeMusic);
        return device->music && Mix_FadeInMusicPos(device->music.get(), ForEver, MusicFadeIn, musicPosition) == 0;
    }

    std::unique_ptr<SoundDevice> device; // null while paused
    std::string musicPath;
    double musicPosition = 0; // seconds
    float musicVolume = 1;
    float effectVolume = 1;
};

} // namespace

std::unique_ptr<AudioOutput> OpenMixer()
{
    std::unique_ptr<SoundDevice> device = SoundDevice::Open();
    return device ? std::make_unique<Mixer>(std::move(device)) : nullptr;
}

} // namespace tide
