// A player who taps, drags, pinches, leaves and comes back at random, to find what no sensible player would.
#pragma once

#include "engine/core/Random.h"
#include "playtest/Harness.h"

#include <set>

namespace tide::playtest {

/// Whatever goes wrong throws an Error that names the action: a logged error, a purse that is negative or not finite,
/// a window that cannot be left, a factory that has stopped earning.
class RandomPlayer {
public:
    /// The harness needs a save folder, and must not have started. The seed also picks the save to begin from: an
    /// empty one, or one with the means to reach everything.
    RandomPlayer(Harness& game, std::uint64_t seed);

    void Play(int actions);
    /// Finds its way back to the main screen, and waits for a sale.
    void CheckThatTheGameGoesOn();

    std::set<std::string> windowsSeen;

private:
    void Act();
    void TapATarget();
    void VisitAPlace();
    void ReturnToMainScreen();
    void Check();
    Vec2 AnyPoint();
    double AnyAbsence();

    Harness& game;
    RandomStream chance;
    int actionsDone = 0;
    std::string lastAction;
};

} // namespace tide::playtest
