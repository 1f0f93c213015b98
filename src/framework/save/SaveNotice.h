// Tells the player, in a toast, of a save that cannot be written, and of one that could not be read at all.
#pragma once

#include "engine/core/Singleton.h"

namespace tide {

class SaveNotice : public Singleton<SaveNotice> {
public:
    /// Called every frame. Says nothing while the game loads. Tells of a lost save once, and of a spell of failed
    /// flushes at its first failure, again every RetellEvery seconds while it lasts, and at its end.
    void Update();

    /// A toast that stayed would cover the game and take the next tap, so one that comes back is what a player who
    /// plays on cannot miss.
    static constexpr float RetellEvery = 60; // seconds of play

private:
    bool toldLostSave = false;
    bool toldFailing = false;
    float secondsSinceTold = 0;
};

} // namespace tide
