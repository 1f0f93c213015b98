/*
 * Simulates one collector: pieces float along its line, add to `store` on arrival, and are taken
 * out by the truckload. `Update` first spawns and then moves the pieces, both at the same rate.
 * `StoreInSee` counts what is left of the current wave. For a truck, `CallFor` reserves a side and
 * `CallStore` hands out the scoops, while the two fill methods just announce the start and end of
 * loading.
 */
#include "simulation/collectors/SeaGarbageCollectInfo.h"

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Time.h"
#include "framework/bus/Send.h"
#include "simulation/Hooks.h"
#include "simulation/common/ModelNumbers.h"
#include "simulation/factory/FactoryInfo.h"
#include "simulation/routes/LineMgr.h"

#include <utility>

namespace tide {

SeaGarbageCollectInfo::SeaGarbageCollectInfo(int index, CollectInfoCTR& owner)
    : index(index), collectInfoCTR(owner), factoryInfo(owner.factoryInfo),
      Spline(LineMgr::Instance().GetLine(factoryInfo.FactoryID).CollectLines.at(index)), timer(owner.CollectCD())
{
}

void SeaGarbageCollectInfo::Update(float mulTime)
{
    if (!Unlock())
        return;
    if (BoostTimer > 0) {
        // Runs on unscaled time, and also while a `Collect` speed-up is on, during which the boost
        // adds nothing.
        BoostTimer -= Time::Delta();
        if (!SimulationHooks::Instance().speedUpRuns(AcceleratedType::Collect))
            mulTime *= BoostRate;
    }
    Spawn(mulTime);
    Float(mulTime);
}

bool SeaGarbageCollectInfo::Unlock() const
{
    // Level 2 unlocks the collectors 0 and 1.
    return index < factoryInfo.Lv(LVProfitType::GarbageCollectorNum);
}

int SeaGarbageCollectInfo::Store() const
{
    return RoundToInt(store);
}

bool SeaGarbageCollectInfo::Full() const
{
    // Uses the exact store, where `Process` uses the rounded one: 9.6 of 10 is not full, though
    // `Process` gives 1. The store can pass the limit, as a piece may add more than 1.
    return store >= collectInfoCTR.MaxStore();
}

float SeaGarbageCollectInfo::Process() const
{
    return static_cast<float>(Store()) / collectInfoCTR.MaxStore();
}

int SeaGarbageCollectInfo::MaxStoreInSeaNum() const
{
    constexpr float BaseWave = 45, WavePerLevel = 1.5f;
    // At speed level 3 this is 5 + 45 = 50, so a wave has about 40 to 60 pieces.
    const float mean = std::ceil(WavePerLevel * collectInfoCTR.SpeedLevel()) + BaseWave;
    return ToInt(mean * Random::Range(0.8f, 1.2f));
}

void SeaGarbageCollectInfo::AddStore()
{
    const auto piece =
        stock.Make({.MaxDis = Spline.Lenght, .ModelIndex = ModelNumbers::GetGarbageIndex(), .collectInfo = this});
    GarbageAtSeaInfos.push_back(piece);
    Send::SendMsg(SendType::AddGarbageAtSeaInfo, factoryInfo.FactoryID, index, piece);
}

void SeaGarbageCollectInfo::Spawn(float mulTime)
{
    // Pieces still afloat take up room as well: with a capacity of 100, 70 stored and 30 afloat
    // stop the spawning.
    if (static_cast<float>(Store() + std::ssize(GarbageAtSeaInfos)) >= collectInfoCTR.MaxStore())
        return;
    if (StoreInSee <= 0) {
        // Off screen the next wave starts by itself; on screen the count stays spent until it is
        // set from outside.
        if (!factoryInfo.IsOnScreen())
            StoreInSee = MaxStoreInSeaNum();
        return;
    }

    timer += Time::Delta() * mulTime;
    if (timer > collectInfoCTR.CollectCD()) {
        // Starts again from zero, so an update spawns one piece at most, however long its step.
        timer = 0;
        --StoreInSee; // before the announcement, on which the views send a boat for a spent wave
        AddStore();
    }
}

void SeaGarbageCollectInfo::Float(float mulTime)
{
    const float step = Time::Delta() * mulTime * collectInfoCTR.Speed();
    Convey(
        GarbageAtSeaInfos,
        [step](GarbageAtSeaInfo& piece) {
            piece.CurDis += step;
            return piece.isComplete();
        },
        [this] { store += GainPerPiece(); });
}

float SeaGarbageCollectInfo::GainPerPiece() const
{
    constexpr float GrowthPerLevel = 0.02f;
    const float growth = 1 + GrowthPerLevel * collectInfoCTR.SpeedLevel();
    // Level 10 and a skill of 0.5 give 1.2 * 1.2 * 1.5 = 2.16.
    return growth * growth * (1 + factoryInfo.Skill(ManagerCardType::Port, ManagerCardSkill::Efficient));
}

bool SeaGarbageCollectInfo::CallFor()
{
    // Takes the left side first. The result tells whether the right side was taken, as
    // `isRightHand` expects; `GetHas_FistFull` passes over collectors with both sides taken, for
    // which this fails.
    if (!std::exchange(leftHasCall, true))
        return false;
    if (!std::exchange(rightHasCall, true))
        return true;
    Fail("Both sides of collector {0} are taken", index);
}

void SeaGarbageCollectInfo::StartFillCar(bool isRightHand) const
{
    Send::SendMsg(SendType::CollectorFillCar, factoryInfo.FactoryID, index, true, isRightHand);
}

void SeaGarbageCollectInfo::OverFillCar(bool isRightHand) const
{
    Send::SendMsg(SendType::CollectorFillCar, factoryInfo.FactoryID, index, false, isRightHand);
}

int SeaGarbageCollectInfo::CallStore()
{
    constexpr float ScoopsToEmpty = 8, ScoopsPerLevel = 0.08f;
    const auto level = static_cast<float>(factoryInfo.Lv(LVProfitType::GarbageCollectorCap));
    // A capacity of 100 at level 25 gives 100 / (8 + 2) = 10.
    const int scoop = RoundToInt(collectInfoCTR.MaxStore() / (ScoopsToEmpty + ScoopsPerLevel * level));
    // The last scoop empties the store and rounds up, so 3.2 yields 4. An empty store yields 0.
    if (store <= static_cast<float>(scoop))
        return CeilToInt(std::exchange(store, 0.f));
    store -= static_cast<float>(scoop);
    return scoop;
}

} // namespace tide
