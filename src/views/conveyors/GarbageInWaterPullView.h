// The garbage pool: floating pieces whose number follows its store, and the splash of a tipped load.
#pragma once

#include "views/common/PooledModel.h"

#include <array>

namespace tide {

class ParticleSystem;
class WasterPoolInfo;

class GarbageInWaterPullView {
public:
    void SetData(const WasterPoolInfo& pool);
    void ClearView();
    void EmitUpdate();

    /// A load begins to fall in.
    void Pull();
    /// The load is in: pieces surface one by one until they match the store.
    void OnAdd() { EmissionCache += Store() - MaxNum() + 1; }
    /// A cube has left the pool.
    void OnReduce();

    /// The pieces that count as afloat.
    int MaxNum() const;

private:
    static constexpr int particleSystemNum = 3;
    static constexpr int PerParticleMaxNum = 20; // in each system, for pieces that surface during play
    static constexpr int MostAtStart = 90;
    static constexpr float EmitCycle = 0.2f; // seconds

    int Store() const;
    void InitEmit(int count);
    void EmitOne();
    void ReduceOne();

    const WasterPoolInfo* wasterPoolInfo = nullptr;
    PooledModel obj; // the splash
    PooledModel PoolObj;
    std::array<ParticleSystem*, particleSystemNum> garbage{};
    std::array<int, particleSystemNum> ParicleNum{};
    int EmissionCache = 0; // pieces still to surface
    float EmitTimer = 0;
    std::size_t reduceInitIndex = 0;
};

} // namespace tide
