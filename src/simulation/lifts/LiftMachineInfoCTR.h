// The lifts of one factory: none, one or two.
#pragma once

#include "simulation/lifts/LiftMachineInfo.h"

#include <deque>

namespace tide {

class LiftMachineInfoCTR {
public:
    static constexpr int SecondLv = LiftMachineInfo::LevelsPerLift + 1; // the capacity level that adds the second lift

    explicit LiftMachineInfoCTR(FactoryInfo& factory);

    void Update(float mul);

    /// How many lifts the levels allow.
    int LiftNum() const;
    /// Adds a lift that has just been bought, and announces it.
    void AddNewLiftInfo();

    FactoryInfo& factoryInfo;
    std::deque<LiftMachineInfo> LiftMachineInfos;

private:
    LiftMachineInfo& AddLiftMachineInfo();
};

} // namespace tide
