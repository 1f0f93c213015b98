/*
 * Puts a new truck on the loop and drives its state machine with the boosted speed.
 */
#include "simulation/trucks/CarInfo.h"

#include "simulation/trucks/CarInfosCTR.h"
#include "simulation/trucks/CarStates.h"

namespace tide {

CarInfo::CarInfo(CarInfosCTR& fleet, float distance) : Vehicle(fleet.factoryInfo), carInfosCTR(fleet)
{
    SetData<Recycle>();
    // Set after SetData, which zeroes curDis.
    curDis = distance;
}

void CarInfo::Update(float mul, float speed)
{
    fsm.Update(mul, UpdateBoost(speed, AcceleratedType::GarbageCar));
}

} // namespace tide
