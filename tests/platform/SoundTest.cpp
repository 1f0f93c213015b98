/*
 * Checks the shipped sounds as decoded samples, and the audio layer by asking SDL_mixer what is
 * really playing. The fixture opens the mixer on SDL's dummy driver, so no sound device is needed,
 * and both tests depend on that open mixer.
 */
#include "engine/audio/Mixer.h"
#include "engine/core/Assets.h"
#include "support/EngineTest.h"

#include <SDL_mixer.h>

#include <span>

namespace tide {
namespace {

class SoundTest : public EngineTest {
protected:
    SoundTest()
    {
        // This has to come before the mixer is opened, since SDL picks its audio driver at that
        // moment.
        setenv("SDL_AUDIODRIVER", "dummy", true);
        Audio::SetOutput(OpenMixer());
    }

    /// The left channel, from -1 to 1.
    static std::vector<float> Decode(const std::string& name)
    {
        // Stays empty if the sound cannot be loaded, which the caller has to check before it takes
        // the front or the back.
        std::vector<float> left;
        if (Mix_Chunk* chunk = Mix_LoadWAV(Assets::Locate("Sound/" + name + ".ogg").value_or("").c_str())) {
            // Mix_LoadWAV converts to the format of the open mixer, and the cast relies on that
            // being signed 16-bit samples. The length is in bytes, hence the division.
            const std::span samples(reinterpret_cast<const Sint16*>(chunk->abuf), chunk->alen / sizeof(Sint16));
            // The two channels alternate, so a step of two keeps the left one.
            for (size_t i = 0; i < samples.size(); i += 2)
                left.push_back(samples[i] / 32768.f);
            Mix_FreeChunk(chunk);
        }
        return left;
    }
};

TEST_F(SoundTest, EverySoundIsAudibleUnclippedAndEndsWithoutAClick)
{
    for (const char* name : {"click", "cost", "coinGet", "ADBtn", "up", "bgm"}) {
        const std::vector<float> sound = Decode(name);
        ASSERT_FALSE(sound.empty()) << name;
        EXPECT_THAT(std::ranges::max(sound), testing::AllOf(testing::Gt(0.2f), testing::Lt(0.9f))) << name;
        // An effect starts from silence and returns to it; the music comes round to where it began.
        EXPECT_NEAR(sound.front(), sound.back(), 0.02f) << name;
    }
}

TEST_F(SoundTest, EffectsOverlapAndMutedMusicIsStillMutedAfterAPause)
{
    Audio::PlayMusic("Sound/bgm");
    EXPECT_GE(Audio::MusicLength(), 45);
    Audio::SetMusicVolume(0);

    Audio::SetPaused(true);
    Audio::PlayEffect("Sound/up");
    // SDL_mixer still reports paused music as playing, so this asks for the music to be halted,
    // not merely held.
    EXPECT_FALSE(Mix_PlayingMusic());

    Audio::SetPaused(false);
    EXPECT_TRUE(Mix_PlayingMusic());
    // A volume of -1 only reads the current one.
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
    Audio::PlayEffect("Sound/up");
    Audio::PlayEffect("Sound/up");
    // Three effects were asked for, but the one requested during the pause is not among those
    // playing.
    EXPECT_EQ(Mix_Playing(-1), 2);
}

} // namespace
} // namespace tide
