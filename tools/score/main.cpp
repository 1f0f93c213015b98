// Plays a sound recipe into raw samples, and writes the list of effects with which sox finishes them.
#include "Score.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <random>
#include <utility>

namespace tide::score {
namespace {

constexpr double SampleRate = 44100; // as cmake/Assets.cmake tells sox
constexpr double Turn = 2 * std::numbers::pi;
constexpr double Headroom = 0.2;      // the effects end by setting the final level
constexpr double ScoopTime = 0.018;   // seconds
constexpr double VibratoRate = 5;     // hertz
constexpr double VibratoOnset = 0.5;  // seconds
constexpr double InaudibleDecays = 9; // a partial is 78 dB down after this many of its decay times

struct Frame {
    float left = 0;
    float right = 0;
};

size_t Frames(double seconds)
{
    return std::lround(seconds * SampleRate);
}

/// From 0 to 1 with no corner at either end, since a corner is heard as a click.
double Ramp(double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

/// What rings on past the end of the sound is added to its start, where a loop needs it.
void AddNote(const Voice& voice, const Note& note, std::vector<Frame>& sound)
{
    const double angle = (voice.pan + 1) * Turn / 8;
    const double left = std::cos(angle) * voice.level * Headroom;
    const double right = std::sin(angle) * voice.level * Headroom;
    const size_t first = Frames(note.start);
    std::minstd_rand noise(first + 1);

    double phase = 0; // radians of the fundamental
    double lastHiss = 0.5;
    for (size_t i = 0, count = Frames(note.length + voice.release); i < count; ++i) {
        const double t = i / SampleRate;
        double sample = 0;
        for (const Partial& partial : voice.partials) {
            if (t > partial.decay * InaudibleDecays)
                continue;
            double wave = std::sin(phase * partial.ratio);
            if (partial.ratio == 0) {
                const double hiss = static_cast<double>(noise()) / noise.max();
                wave = hiss - std::exchange(lastHiss, hiss); // the difference leaves out the rumble
            }
            sample += wave * partial.level * std::exp(-t / partial.decay);
        }
        sample *= Ramp(t / voice.attack) * (1 - Ramp((t - note.length) / voice.release));

        Frame& frame = sound[(first + i) % sound.size()];
        frame.left += static_cast<float>(sample * left);
        frame.right += static_cast<float>(sample * right);

        const double bend = voice.scoop * std::exp(-t / ScoopTime) +
                            voice.vibrato * Ramp(t / VibratoOnset) * std::sin(Turn * VibratoRate * t);
        phase += Turn * note.frequency * std::exp2(bend / 12) / SampleRate;
    }
}

std::vector<Frame> Play(const Score& score)
{
    double seconds = 0;
    for (const auto& [name, voice] : score.voices)
        seconds = std::max(seconds, score.Seconds(voice.beats) + (score.loops ? 0 : voice.release));

    std::vector<Frame> sound(Frames(seconds));
    for (const auto& [name, voice] : score.voices)
        for (const Note& note : voice.notes)
            AddNote(voice, note, sound);
    return sound;
}

void Write(const Score& score, const char* samplesPath, const char* effectsPath)
{
    std::vector<Frame> sound = Play(score);
    std::string effects = score.effects;
    if (score.loops) {
        // The effects first hear the end of the piece, so that its echo is already there when the start comes round.
        const size_t leadIn = std::min(sound.size(), Frames(6));
        const std::vector<Frame> ending(sound.end() - leadIn, sound.end());
        sound.insert(sound.begin(), ending.begin(), ending.end());
        effects += " trim " + std::to_string(leadIn) + "s";
    }

    std::ofstream samplesFile(samplesPath, std::ios::binary);
    std::ofstream effectsFile(effectsPath);
    samplesFile.write(reinterpret_cast<const char*>(sound.data()), sound.size() * sizeof(Frame));
    effectsFile << effects << '\n';
    if (!samplesFile.flush() || !effectsFile.flush())
        throw std::runtime_error(std::string("cannot write ") + samplesPath);
}

} // namespace
} // namespace tide::score

int main(int argc, char** argv)
try {
    if (argc != 4)
        throw std::runtime_error("usage: score RECIPE SAMPLES.f32 EFFECTS.txt");
    tide::score::Write(tide::score::ReadScore(argv[1]), argv[2], argv[3]);
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
