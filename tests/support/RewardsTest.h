// A fixture with the factories, the offers, the cards and the reward managers started and wired as in the game, but
// with no scene and no main screen. Nothing is ticked unless the test does it.
#pragma once

#include "support/FrameworkTest.h"

#include <functional>

namespace tide {

class FactoryInfo;
class ManagerCardInfo;

class RewardsTest : public FrameworkTest {
protected:
    static constexpr double Minute = 60;
    static constexpr double Hour = 60 * Minute;
    static constexpr double Day = 24 * Hour;
    static constexpr double ThirtyYears = 30 * 365 * Day;

    RewardsTest() { StartManagers(); }

    /// Starts everything again on the save as it stands, as after a crash.
    void Restart(double secondsClosed = 0);
    /// Calls `update` once a frame for that long.
    static void Tick(float seconds, const std::function<void()>& update);

    /// The factory on screen, its cash and its income per second.
    static FactoryInfo& Factory();
    static double Cash();
    static double Income();
    static double Diamonds();
    static void SetDiamonds(double diamonds);

    static ManagerCardInfo& Card(int index);
    /// Puts a card into a position, after unlocking it if need be.
    static void Hire(int cardIndex, int position = 1, int worldID = 1);

private:
    static void StartManagers();
};

} // namespace tide
