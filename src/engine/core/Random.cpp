/*
 * Forwards the free functions to one shared stream, so float and int draws advance the same
 * sequence. Until Seed is called, that stream starts from seed 0.
 */
#include "engine/core/Random.h"

#include "engine/core/Singleton.h"

namespace tide::Random {
namespace {

struct GameChance : Singleton<GameChance> {
    RandomStream stream;
};

} // namespace

void Seed(std::uint64_t seed)
{
    // Replaces the whole stream, so earlier draws have no influence on what follows.
    GameChance::Instance().stream = RandomStream(seed);
}

float Value()
{
    return GameChance::Instance().stream.Value();
}

float Range(float min, float max)
{
    return GameChance::Instance().stream.Range(min, max);
}

int Range(int min, int max)
{
    return GameChance::Instance().stream.Range(min, max);
}

} // namespace tide::Random
