/*
 * Starts a forklift in its waiting state and passes each tick, with the boosted speed, to its
 * state machine.
 */
#include "simulation/forklifts/ProductCarInfo.h"

#include "simulation/factory/FactoryInfo.h"
#include "simulation/forklifts/ProductCarStates.h"

namespace tide {

ProductCarInfo::ProductCarInfo(FactoryInfo& factory, int index)
    : Vehicle(factory), CarIndex(index), refLv(*RefLv::GetRef(LVProfitType::PackCarCap))
{
    SetData<ProductCarWaiting>();
}

void ProductCarInfo::Update(float mul, float speed)
{
    fsm.Update(mul, UpdateBoost(speed, AcceleratedType::ProductCar));
}

int ProductCarInfo::MaxCarryNum() const
{
    // Read at the current level on each call, so an upgrade counts from the next call.
    return LVInfo::ValueAt(refLv, factoryInfo.Lv(LVProfitType::PackCarCap));
}

bool ProductCarInfo::isFocusFactory() const
{
    return factoryInfo.IsOnScreen();
}

} // namespace tide
