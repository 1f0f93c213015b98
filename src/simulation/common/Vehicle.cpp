/*
 * Fixes a vehicle's boost rate at the tap and applies it to the speed until its timer runs out.
 */
#include "simulation/common/Vehicle.h"

#include "engine/core/Time.h"
#include "simulation/Hooks.h"
#include "simulation/factory/FactoryInfo.h"

namespace tide {

void Vehicle::Boost(float timer)
{
    constexpr float TapRate = 3;
    boostTimer = timer;
    boostRate = TapRate * (1 + factoryInfo.Skill(ManagerCardType::Office, ManagerCardSkill::ClickEfficient));
}

float Vehicle::UpdateBoost(float speed, AcceleratedType speedUp)
{
    if (!isBoost())
        return speed;
    // Boost time is spent even while a running speed-up hides its effect.
    boostTimer -= Time::Delta();
    return SimulationHooks::Instance().speedUpRuns(speedUp) ? speed : speed * boostRate;
}

} // namespace tide
