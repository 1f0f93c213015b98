#include "autoplay/RandomPlayer.h"
#include "support/GameTest.h"

namespace tide {
namespace {

class RandomPlay : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(RandomPlay, BreaksNothing)
{
    playtest::RandomPlayer player(game, static_cast<std::uint64_t>(GetParam()));
    player.Play(600);
    player.CheckThatTheGameGoesOn();
}

// From an empty save, a rich one and a modest one.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, testing::Values(3, 4, 5));

} // namespace
} // namespace tide
