// The garbage trucks of one factory, their speed and their spacing.
#pragma once

#include "simulation/trucks/CarInfo.h"

#include <deque>

namespace tide {

class CarInfosCTR {
public:
    explicit CarInfosCTR(FactoryInfo& factory);

    void Update(float mul);

    /// Units per second, before taps and speed-ups.
    float Speed() const;
    /// Adds a truck at a free place on the loop.
    CarInfo& AddCarInfo();

    std::vector<CarInfo*> GetAllCarInfoAtThisState(CarState::BaseStateEnum state);
    int CountInState(CarState::BaseStateEnum state) const;

    FactoryInfo& factoryInfo;
    const float CyclePathLenght;
    const float initGap; ///< the distance that trucks keep
    std::deque<CarInfo> carInfos;

private:
    float FreePlaceOnLoop();
};

} // namespace tide
