/*
 * Advances a factory's collectors and decides which of them calls a truck. `Update` also runs down
 * the pause between two calls, which `GetHas_FistFull` starts.
 */
#include "simulation/collectors/CollectInfoCTR.h"

#include "engine/core/Time.h"
#include "simulation/factory/FactoryInfo.h"

namespace tide {

CollectInfoCTR::CollectInfoCTR(FactoryInfo& factory) : factoryInfo(factory)
{
    for (int index = 0; index < CollectorCount; ++index)
        CollectInfoDic.try_emplace(index, index, *this);
}

void CollectInfoCTR::Update(float mul)
{
    for (auto& [index, collector] : CollectInfoDic)
        collector.Update(mul);
    if (CallForTimer > 0)
        CallForTimer -= Time::Delta() * mul;
}

float CollectInfoCTR::SpeedLevel() const
{
    return static_cast<float>(factoryInfo.Lv(LVProfitType::GarbageCollectorSpeed));
}

float CollectInfoCTR::MaxStore() const
{
    // Twice the row's value, where other capacities take it once.
    const auto capacity = static_cast<float>(factoryInfo.Level(LVProfitType::GarbageCollectorCap).Value());
    // A row value of 50 and a skill of 0.5 give 2.5 * 50 = 125.
    return (factoryInfo.Skill(ManagerCardType::Port, ManagerCardSkill::Capacity) + 1 + 1) * capacity;
}

SeaGarbageCollectInfo* CollectInfoCTR::GetHas_FistFull()
{
    // How full a collector must be to call its first truck, and its second.
    constexpr float FirstTruckAbove = 0.2f, SecondTruckAbove = 0.6f;
    if (CallForTimer > 0)
        return nullptr;
    // Starts even if no collector is found below, so an empty answer costs the same pause.
    CallForTimer = CallForCD;

    SeaGarbageCollectInfo* candidate = nullptr;
    // A full collector without a truck wins at once. Otherwise the last one above its threshold
    // wins, not the fullest: 0.5 and then 0.3, both without trucks, give the second.
    for (auto& [index, collector] : CollectInfoDic) {
        const int trucks = collector.leftHasCall + collector.rightHasCall;
        if (!collector.Unlock() || trucks == 2)
            continue;
        if (trucks == 0 && collector.Full())
            return &collector;
        if (collector.Process() > (trucks == 0 ? FirstTruckAbove : SecondTruckAbove))
            candidate = &collector;
    }
    return candidate;
}

} // namespace tide
