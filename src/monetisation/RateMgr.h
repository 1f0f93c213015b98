// Asks the player for a rating, once ever, when a factory gets its second floor.
#pragma once

#include "engine/core/Singleton.h"

namespace tide {

class RateMgr : public Singleton<RateMgr> {
public:
    void Init();
    /// Opens the store's own dialog.
    static void ShowRate();

private:
    void ShowRateWindow(int floorCount);

    bool hasRate = false; ///< the player has been asked, whatever the answer
};

} // namespace tide
