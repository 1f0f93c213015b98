/*
 * Creates a factory's forklifts from its PackCarNum level and ticks them all at one common speed.
 * That speed is worked out afresh each tick, so upgrades and cards act at once.
 */
#include "simulation/forklifts/ProductCarCTR.h"

#include "engine/core/Log.h"
#include "simulation/Hooks.h"
#include "simulation/factory/FactoryInfo.h"
#include "simulation/forklifts/ProductCarStates.h"

namespace tide {

ProductCarCTR::ProductCarCTR(FactoryInfo& factory) : factoryInfo(factory)
{
    const int count = factory.Lv(LVProfitType::PackCarNum);
    Log::Info("HasLockNum:{0}", count);
    for (int made = 0; made < count; ++made)
        AddProductCar();
}

void ProductCarCTR::Update(float mul)
{
    const float speed = Speed() * SimulationHooks::Instance().speedUpRate(AcceleratedType::ProductCar);
    for (ProductCarInfo& forklift : ProductCars)
        forklift.Update(mul, speed);
}

float ProductCarCTR::Speed() const
{
    constexpr float BaseSpeed = 6, SpeedPerLevel = 0.2f;
    const auto level = static_cast<float>(factoryInfo.Lv(LVProfitType::PackCarSpeed));
    // The two skills add up before they multiply: level 10 with 0.1 and 0.2 gives (6 + 2) * 1.3 =
    // 10.4.
    return (BaseSpeed + SpeedPerLevel * level) *
           (1 + factoryInfo.Skill(ManagerCardType::Office, ManagerCardSkill::ForkliftSpeed) +
            factoryInfo.Skill(ManagerCardType::Office, ManagerCardSkill::VehicleSpeed));
}

ProductCarInfo* ProductCarCTR::AddProductCar()
{
    const int index = static_cast<int>(ProductCars.size());
    // The index is the count before adding, so it runs from 0 to 8. The deque leaves existing
    // forklifts in place as it grows, which keeps earlier pointers valid.
    return index < MostForklifts ? &ProductCars.emplace_back(factoryInfo, index) : nullptr;
}

void ProductCarCTR::OnWorldChangeOver()
{
    for (ProductCarInfo& forklift : ProductCars)
        forklift.SetData<ProductCarWaiting>();
}

} // namespace tide
