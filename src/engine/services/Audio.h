// One looping piece of music and any number of overlapping effects, named by resource path ("Sound/click").
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace tide {

/// What makes the noise. The host provides one where there is a sound device; a test may provide one that listens.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual void PlayEffect(std::string_view path) = 0;
    /// Returns the length of the piece in seconds, 0 if it cannot be played.
    virtual float PlayMusic(std::string_view path) = 0;
    virtual void SetVolumes(float music, float effects) = 0;
    virtual void SetPaused(bool paused) = 0;
};

/// Without an output every call is accepted and nothing is heard. Volumes run from 0 (mute) to 1.
class Audio {
public:
    static void PlayEffect(std::string_view path);
    /// Plays from the start, looping, in place of the present music.
    static void PlayMusic(std::string_view path);
    /// The path of the music last started; empty before that.
    static const std::string& Music();
    static float MusicLength();

    /// Muted music plays on unheard.
    static void SetMusicVolume(float volume);
    static void SetEffectVolume(float volume);
    static float MusicVolume();
    static float EffectVolume();

    /// Holds all sound while the window lacks focus.
    static void SetPaused(bool paused);
    static void SetOutput(std::unique_ptr<AudioOutput> output);
};

} // namespace tide
