// The field of garbage afloat before one collector, which thins out as the collector draws its wave in.
#pragma once

#include "views/common/PooledModel.h"

namespace tide {

class ParticleSystem;

class CollectorGarbagePartCTR {
public:
    CollectorGarbagePartCTR(Vec3 centre, int items);

    /// A new wave of that many items has come.
    void ResetCollectEffectNum(int items);
    /// One item has left the sea.
    void NumReduceOne();

private:
    static constexpr int ViewMul = 6;          // particles for each item
    static constexpr int StopMission = 36;     // a system with fewer draws together
    static constexpr float GatheringSpeed = 2; // units per second

    PooledModel effect;
    std::vector<ParticleSystem*> particleSystems;
};

} // namespace tide
