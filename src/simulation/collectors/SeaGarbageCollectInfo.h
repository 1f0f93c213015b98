// A sea collector: draws floating garbage in, wave after wave, and scoops it into trucks at its two sides.
#pragma once

#include "simulation/common/RecordStock.h"

namespace tide {

class CollectInfoCTR;
class FactoryInfo;
class MoveHelp;
class SeaGarbageCollectInfo;

/// A piece of garbage on its way along a collector's line.
struct GarbageAtSeaInfo {
    bool isComplete() const { return CurDis >= MaxDis; }

    float CurDis = -1;
    float MaxDis = 0;
    int ModelIndex = 0;
    SeaGarbageCollectInfo* collectInfo = nullptr;
};

class SeaGarbageCollectInfo {
public:
    static constexpr float BoostRate = 1.5f; // while `BoostTimer` runs

    SeaGarbageCollectInfo(int index, CollectInfoCTR& owner);
    SeaGarbageCollectInfo(const SeaGarbageCollectInfo&) = delete;

    void Update(float mulTime);

    bool Unlock() const;
    /// `store` to the nearest whole number.
    int Store() const;
    bool Full() const;
    /// How full it is, 1 being full.
    float Process() const;
    /// Garbage is on the line, or more is about to come.
    bool InWork() const { return !GarbageAtSeaInfos.empty() || (StoreInSee > 0 && !Full()); }
    /// Draws the size of a new wave.
    int MaxStoreInSeaNum() const;
    /// Puts one more piece on the line, without taking it from the wave.
    void AddStore();

    /// Claims a side for a truck, the left if it is free, and tells whether it is the right. Throws when neither is.
    bool CallFor();
    void StartFillCar(bool isRightHand) const;
    /// Takes one scoop out of the store.
    int CallStore();
    void OverFillCar(bool isRightHand) const;
    /// The truck has left that side.
    void OverCallStore(bool isRight) { (isRight ? rightHasCall : leftHasCall) = false; }

    const int index;
    CollectInfoCTR& collectInfoCTR;
    FactoryInfo& factoryInfo;
    MoveHelp& Spline; ///< the line that the pieces ride
    float store = 0;
    int StoreInSee = 0;   ///< pieces left of the wave; on screen it is the dumping boat that brings the next
    float BoostTimer = 0; ///< seconds of tap boost left
    bool leftHasCall = false;
    bool rightHasCall = false;
    std::vector<std::shared_ptr<GarbageAtSeaInfo>> GarbageAtSeaInfos; ///< oldest first

private:
    void Spawn(float mulTime);
    void Float(float mulTime);
    float GainPerPiece() const;

    float timer;
    RecordStock<GarbageAtSeaInfo> stock;
};

} // namespace tide
