/*
 * Creates a factory's trucks, moves them at one shared speed and finds room for those added later.
 * The constructor spaces the first trucks backwards from the end of the loop, and AddCarInfo puts
 * a later one wherever FreePlaceOnLoop finds a place. The trucks' states read the gap and the
 * counts by state from here.
 */
#include "simulation/trucks/CarInfosCTR.h"

#include "engine/core/Log.h"
#include "simulation/Hooks.h"
#include "simulation/factory/FactoryInfo.h"
#include "simulation/routes/LineMgr.h"

#include <algorithm>

namespace tide {
namespace {

constexpr float TruckGap = 20;
constexpr float BargeGap = 25;
constexpr int BargeFactory = 2;

} // namespace

CarInfosCTR::CarInfosCTR(FactoryInfo& factory)
    : factoryInfo(factory), CyclePathLenght(LineMgr::Instance().GetLine(factory.FactoryID).CycleLine.Lenght),
      initGap(factory.FactoryID == BargeFactory ? BargeGap : TruckGap)
{
    // With a loop of 200 and a gap of 20, three trucks start at 180, 160 and 140.
    for (int place = 1; place <= factory.Lv(LVProfitType::TranslatorNum); ++place)
        carInfos.emplace_back(*this, CyclePathLenght - static_cast<float>(place) * initGap);
}

void CarInfosCTR::Update(float mul)
{
    const float speed = Speed() * SimulationHooks::Instance().speedUpRate(AcceleratedType::GarbageCar);
    for (CarInfo& truck : carInfos)
        truck.Update(mul, speed);
}

float CarInfosCTR::Speed() const
{
    constexpr float BaseSpeed = 10, SpeedPerLevel = 0.3f;
    const auto level = static_cast<float>(factoryInfo.Lv(LVProfitType::TranslatorSpeed));
    // The two skills add up before they multiply: level 10 with skills of 0.2 and 0.1 gives 13 *
    // 1.3 = 16.9.
    return (BaseSpeed + SpeedPerLevel * level) *
           (1 + factoryInfo.Skill(ManagerCardType::Office, ManagerCardSkill::TruckSpeed) +
            factoryInfo.Skill(ManagerCardType::Office, ManagerCardSkill::VehicleSpeed));
}

CarInfo& CarInfosCTR::AddCarInfo()
{
    return carInfos.emplace_back(*this, FreePlaceOnLoop());
}

float CarInfosCTR::FreePlaceOnLoop()
{
    std::vector<CarInfo*> onLoop = GetAllCarInfoAtThisState(CarState::BaseStateEnum::recyle);
    std::ranges::sort(onLoop, std::greater(), &CarInfo::curDis);
    // The leader is more than a gap short of the end, or there is none, so the new truck starts at
    // the end itself.
    if (onLoop.empty() || onLoop.front()->curDis + initGap < CyclePathLenght)
        return CyclePathLenght;

    // More than two gaps are needed, since the new truck goes one gap behind the one ahead:
    // between 90 and 45 it gets 70, which leaves 25 behind it.
    const auto beforeGap = std::ranges::adjacent_find(
        onLoop, [&](float ahead, float behind) { return ahead - behind > 2 * initGap; }, &CarInfo::curDis);
    const bool fitsBetween = beforeGap != onLoop.end();
    Log::Info("The new truck joins the loop {}", fitsBetween ? "in a gap" : "at the back");
    return (fitsBetween ? *beforeGap : onLoop.back())->curDis - initGap;
}

std::vector<CarInfo*> CarInfosCTR::GetAllCarInfoAtThisState(CarState::BaseStateEnum state)
{
    std::vector<CarInfo*> trucks;
    for (CarInfo& truck : carInfos)
        if (truck.State() == state)
            trucks.push_back(&truck);
    return trucks;
}

int CarInfosCTR::CountInState(CarState::BaseStateEnum state) const
{
    return static_cast<int>(std::ranges::count(carInfos, state, &CarInfo::State));
}

} // namespace tide
