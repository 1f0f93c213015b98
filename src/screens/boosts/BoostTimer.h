// The timer of one income multiplier. It runs until a saved instant, also while the game is away.
#pragma once

#include "framework/Enums.h"

#include <cstdint>

namespace tide {

class BoostTimer {
public:
    explicit BoostTimer(BoostType type);

    bool InUse() const { return inUse; }
    float Multiple() const { return multiple; }

    /// While it runs, looks at the clock once a second.
    void Update();
    void SaveLastTime() const;

private:
    void CountTime();

    BoostType type;
    float multiple = 1;
    std::int64_t totalTime; ///< when the boost ends, in Unix seconds
    float sinceCheck = 0;
    bool inUse = false;
};

} // namespace tide
