// The sea of one factory: the garbage adrift in it, and the boats that renew it. On screen, a collector gets its next
// wave only when a dumping boat arrives.
#pragma once

#include "views/sea/CollectorGarbagePartCTR.h"
#include "views/sea/GarbagersCropView.h"
#include "views/sea/GarbagersShipView.h"

#include <array>
#include <map>

namespace tide {

class FactoryInfo;

class SeaGarbageEffectView {
public:
    SeaGarbageEffectView(SceneObject& scene, FactoryInfo& factory);

    void SetData();
    void Update() { garbagersCropView.Update(); }
    void ClearView();

    /// Garbage begins to drift towards that lift.
    void WhenAddLift(int index);
    /// Gives the collector its field, unless it has one.
    void WhenAddCollector(int index);
    /// A dumping run with escorts for one collector, or for all that are bought.
    void StartSingleAnim(int index) { StartRuns({index}); }
    void StartAnim();
    /// The collector has drawn one item in. When it was the last, the next wave is sent for.
    void ReduceCollectGarbegeView(int index);

    GarbagersCropView garbagersCropView;
    std::map<int, CollectorGarbagePartCTR> collectorGarbagePartCTRs; ///< by collector index

private:
    void StartRuns(const std::vector<int>& indexes);
    void ResetCollectEffectNum(int index);

    FactoryInfo& factoryInfo;
    GarbagersShipView garbagersShipView;
    std::array<PooledModel, 3> waveGarbage; // scenery
    std::vector<PooledModel> autoLift;
};

} // namespace tide
