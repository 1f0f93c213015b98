// Counts the first five hours of play, over all runs, and reports each minute to the analytics.
#pragma once

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"

namespace tide {

class JqSDKTime final : public Component {
public:
    void OnStart() override;
    void OnUpdate() override;

private:
    void CountMinute(int minutes);
    void CheckDay();

    int countMinutes = 0;
    int countDay = 0;    ///< days since `firstTime`; it stops at its first value above 0
    DateTime firstTime;  ///< the UTC date of the first start
    float countTime = 0; ///< seconds of the present minute
};

} // namespace tide
