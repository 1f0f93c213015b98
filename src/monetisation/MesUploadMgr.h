// Reports every floor and factory that the player unlocks to the analytics.
#pragma once

#include "engine/core/Singleton.h"

namespace tide {

class MesUploadMgr : public Singleton<MesUploadMgr> {
public:
    /// The very first run also reports the floor and the factory that the player starts with.
    void Init();

private:
    void OnFloorUnlock(int floorCount, int factoryID);
    void OnWorldUnlock(int factoryID);
};

} // namespace tide
