// Seeded chance. The same seed gives the same numbers on every machine.
#pragma once

#include <cstdint>

namespace tide {

/// A stream of its own, for things that must not disturb the game's chance (particles, scenery).
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : state(seed) {}

    std::uint32_t Next()
    {
        std::uint64_t z = state += 0x9E3779B97F4A7C15; // SplitMix64
        z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
        z = (z ^ z >> 27) * 0x94D049BB133111EB;
        return static_cast<std::uint32_t>((z ^ z >> 31) >> 32);
    }

    /// From 0 to 1, both included.
    float Value() { return float(Next() >> 8) / float(0xFFFFFF); }
    /// `max` is included.
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// `max` is excluded; an empty range gives `min`.
    int Range(int min, int max)
    {
        if (max <= min)
            return min;
        const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
        return static_cast<int>(min + static_cast<std::int64_t>(Next() * span >> 32));
    }

private:
    std::uint64_t state;
};

/// The game's own stream.
namespace Random {
void Seed(std::uint64_t seed);
float Value();
float Range(float min, float max);
int Range(int min, int max);
} // namespace Random

} // namespace tide
