// Tells the player, in a toast, of a save that cannot be written, and of one that could not be read at all.
#pragma once

#include "engine/core/Singleton.h"

namespace tide {

class SaveNotice : public Singleton<SaveNotice> {
public:
    /// Called every frame. Says nothing while the game loads, and each thing once: a spell of failed flushes at its
    /// first failure and again at its end.
    void Update();

private:
    bool toldLostSave = false;
    bool toldFailing = false;
};

} // namespace tide
