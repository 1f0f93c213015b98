/*
 * Spreads the pool's floating pieces over three particle systems and keeps its own tally of them
 * in ParicleNum, which is never read back from the systems. SetData comes first, as it binds the
 * store and the systems that the rest works on. An added load raises EmissionCache, which
 * EmitUpdate pays out piece by piece, while OnReduce sinks a piece at once.
 */
#include "views/conveyors/GarbageInWaterPullView.h"

#include "engine/core/Numbers.h"
#include "engine/core/Time.h"
#include "simulation/conveyors/WasterPoolInfo.h"
#include "views/common/FloatingGarbage.h"

#include <algorithm>
#include <numeric>

namespace tide {

void GarbageInWaterPullView::SetData(const WasterPoolInfo& pool)
{
    wasterPoolInfo = &pool;
    obj = {"ViewEffect", "Effect_WaterWast"};
    obj->Require<ParticleSystem>().Stop();
    PoolObj = {"ViewEffect", "Effect_WaterPool"};
    garbage = {&PoolObj->Require<ParticleSystem>(), &PoolObj->At<ParticleSystem>("sell_duck (1)"),
               &PoolObj->At<ParticleSystem>("sell_duck")};

    InitEmit(Store());
}

void GarbageInWaterPullView::InitEmit(int count)
{
    ParicleNum = {};
    EmissionCache = 0;
    for (int i = std::min(count, MostAtStart); i > 0; --i)
        EmitOne();
}

void GarbageInWaterPullView::ClearView()
{
    obj.Release();
    PoolObj.Release();
}

void GarbageInWaterPullView::EmitUpdate()
{
    if (EmissionCache <= 0)
        return;
    EmitTimer += Time::Delta();
    if (EmitTimer <= EmitCycle)
        return;
    // Subtracting the cycle keeps the surplus: a timer at 0.23 goes on from 0.03, so the pace
    // doesn't drift with the frame rate.
    EmitTimer -= EmitCycle;
    if (MaxNum() < particleSystemNum * PerParticleMaxNum) {
        EmitOne();
        --EmissionCache;
    } else {
        // At 60 pieces the rest of the queue is dropped, not kept for later.
        EmissionCache = 0;
    }
}

void GarbageInWaterPullView::Pull()
{
    obj->Require<ParticleSystem>().Play();
}

void GarbageInWaterPullView::OnReduce()
{
    ReduceOne();
    if (Store() == 0) {
        for (ParticleSystem* system : garbage)
            system->SetRemainingLifetime(FloatingGarbage::SinkTime);
        ParicleNum = {};
    }
    // A store larger than the tally replaces the sunk piece: with 200 stored and 90 afloat, the
    // tally goes to 89 and back to 90.
    if (MaxNum() < Store())
        EmitOne();
}

int GarbageInWaterPullView::MaxNum() const
{
    return std::accumulate(ParicleNum.begin(), ParicleNum.end(), 0);
}

int GarbageInWaterPullView::Store() const
{
    constexpr float Plenty = 1e6f; // far more than is ever shown; keeps the sums of counts from overflowing
    return SaturatingCast<int>(std::nearbyint(std::min(wasterPoolInfo->Store(), Plenty)));
}

void GarbageInWaterPullView::EmitOne()
{
    const auto emptiest = static_cast<std::size_t>(std::ranges::min_element(ParicleNum) - ParicleNum.begin());
    garbage[emptiest]->Emit(1);
    ++ParicleNum[emptiest];
}

void GarbageInWaterPullView::ReduceOne()
{
    // The systems take turns to win a tie.
    std::size_t fullest = reduceInitIndex;
    reduceInitIndex = (reduceInitIndex + 1) % garbage.size();
    for (std::size_t i = 0; i < garbage.size(); ++i) {
        // The strict comparison lets the starting system keep a tie.
        if (ParicleNum[i] > ParicleNum[fullest])
            fullest = i;
    }
    FloatingGarbage::SinkOne(*garbage[fullest]);
    ParicleNum[fullest] = std::max(ParicleNum[fullest] - 1, 0);
}

} // namespace tide
