// Players that play the real game by themselves. See docs/playtest.md.
#include "autoplay/CampaignPlayer.h"
#include "autoplay/RandomPlayer.h"
#include "playtest/Words.h"

#include <fmt/ranges.h>

#include <filesystem>

namespace tide::playtest {
namespace {

constexpr const char* Usage = "autoplay random EMPTY_SAVE_DIR SEED ACTIONS\n"
                              "       autoplay campaign EMPTY_SAVE_DIR SEED plain|offers|everything LAST_FACTORY";

void PlayAtRandom(Harness& game, std::uint64_t seed, Words& words)
{
    // Read before the player is made, since its constructor already starts the game and a bad
    // number should fail sooner.
    const int actions = words.Number<int>("the number of actions");
    RandomPlayer player(game, seed);
    player.Play(actions);
    player.CheckThatTheGameGoesOn();
    fmt::print("seed {}: {} actions, through {}\n", seed, actions, fmt::join(player.windowsSeen, " "));
}

void PlayCampaign(Harness& game, Words& words)
{
    const std::string style = words.Next("the style of play");
    if (style != "plain" && style != "offers" && style != "everything")
        Fail("there is no style of play \"{}\"", style);
    // "plain" sets neither flag, "offers" only the first, and "everything" both.
    CampaignPlayer player(game, {.takesOffers = style != "plain", .playsEverything = style == "everything"});
    player.PlayTo(words.Number<int>("the last factory"));

    for (const auto& [name, seconds] : player.milestones)
        fmt::print("{}: {:.1f} min\n", name, seconds / 60);
    fmt::print("longest spell with nothing to buy: {:.0f} s\n", player.longestSpellWithNothingToBuy);
    fmt::print("mission groups: {}\nmanagers hired: {}\n", player.errands.missionGroupsDone,
               player.errands.managersHired);
    for (const auto& [outcome, count] : player.errands.orders)
        fmt::print("orders {}: {}\n", outcome, count);
}

void Play(Words words)
{
    // Reading a word uses it up, so these three lines fix the order of the arguments. The rest is
    // left for the chosen player, which gets the same words by reference.
    const std::string player = words.Next("the player");
    const std::string folder = words.Next("the save folder");
    const auto seed = words.Number<std::uint64_t>("the seed");
    // A folder that does not exist yet passes. One with files in it is refused, because an old
    // save would be played on and the seed would no longer settle how the run begins.
    if (std::filesystem::exists(folder) && !std::filesystem::is_empty(folder))
        Fail("{} is not empty", folder);

    Harness game({.saveFolder = folder, .seed = seed});
    if (player == "random")
        PlayAtRandom(game, seed, words);
    else if (player == "campaign")
        PlayCampaign(game, words);
    else
        Fail("there is no player \"{}\"", player);
    // Reached only when the play ended without an Error. Otherwise the harness is destroyed on the
    // way out, which tears the game down without saving.
    game.Quit();
}

} // namespace
} // namespace tide::playtest

int main(int argc, char** argv)
try {
    if (argc < 2)
        tide::Fail("usage: {}", tide::playtest::Usage);
    // The quotes keep an argument with a space in one piece: a folder named my save arrives as one
    // word, not two. The test above makes sure that there is at least one argument to join.
    const std::string line = fmt::format("\"{}\"", fmt::join(argv + 1, argv + argc, "\" \""));
    tide::playtest::Play(tide::playtest::Words(line));
} catch (const std::exception& error) {
    fmt::print(stderr, "autoplay: {}\n", error.what());
    return EXIT_FAILURE;
}
