// Players that play the real game by themselves. See docs/playtest.md.
#include "autoplay/RandomPlayer.h"
#include "playtest/Words.h"

#include <fmt/ranges.h>

#include <filesystem>

namespace tide::playtest {
namespace {

constexpr const char* Usage = "autoplay random EMPTY_SAVE_DIR SEED ACTIONS";

void PlayAtRandom(Harness& game, std::uint64_t seed, Words& words)
{
    const int actions = words.Number<int>("the number of actions");
    RandomPlayer player(game, seed);
    player.Play(actions);
    player.CheckThatTheGameGoesOn();
    fmt::print("seed {}: {} actions, through {}\n", seed, actions, fmt::join(player.windowsSeen, " "));
}

void Play(Words words)
{
    const std::string player = words.Next("the player");
    const std::string folder = words.Next("the save folder");
    const auto seed = words.Number<std::uint64_t>("the seed");
    if (std::filesystem::exists(folder) && !std::filesystem::is_empty(folder))
        Fail("{} is not empty", folder);

    Harness game({.saveFolder = folder, .seed = seed});
    if (player == "random")
        PlayAtRandom(game, seed, words);
    else
        Fail("there is no player \"{}\"", player);
    game.Quit();
}

} // namespace
} // namespace tide::playtest

int main(int argc, char** argv)
try {
    if (argc < 2)
        tide::Fail("usage: {}", tide::playtest::Usage);
    const std::string line = fmt::format("\"{}\"", fmt::join(argv + 1, argv + argc, "\" \""));
    tide::playtest::Play(tide::playtest::Words(line));
} catch (const std::exception& error) {
    fmt::print(stderr, "autoplay: {}\n", error.what());
    return EXIT_FAILURE;
}
