// A sensible player, from an empty save to the last factory. It reads the game's state to decide, and acts by taps and
// drags alone.
#pragma once

#include "autoplay/Errands.h"

#include <optional>

namespace tide {
class LVInfo;
}

namespace tide::playtest {

/// What it does besides buying levels and collecting missions.
struct Habits {
    bool takesOffers = false;
    bool playsEverything = false; ///< orders, the sign-in, chests, managers and time warps
    float frameTime = Harness::FrameTime;
};

struct Milestone {
    std::string name; ///< with the factory's id: "1 floor 2"
    double seconds;   ///< since the player came to that factory, or started the game
};

class CampaignPlayer {
public:
    /// Starts the game, whose save must be empty.
    CampaignPlayer(Harness& game, Habits habits);
    ~CampaignPlayer();

    /// Plays until it has reached that factory and sold something there. A logged error or a day without end is an
    /// Error.
    void PlayTo(int factoryID);
    /// The same until the milestone is reached.
    void PlayUntil(std::string_view milestone);
    std::optional<double> TimeOf(std::string_view milestone) const;

    Hands hands;
    Errands errands{hands};
    std::vector<Milestone> milestones;
    double longestSpellWithNothingToBuy = 0; ///< seconds, within the first 15 minutes

private:
    void TakeATurn();
    void Observe();
    void Reach(std::string_view name);
    /// The level to buy or to save up for; null when it is time to save for the next factory.
    LVInfo* NextPurchase() const;
    void Buy(LVInfo& level);
    void MoveOn();

    Habits habits;
    double arrivalTime = 0;
    double lastTimeAffordable = 0;
    double income = 0; // cash per second from sales, smoothed
    double salesSinceLastLook = 0, lastLook = 0;
    const std::vector<LVInfo*>* openArea = nullptr; // the levels that the upgrade window was opened for
};

} // namespace tide::playtest
