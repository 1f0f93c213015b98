// One sea collector: the garbage riding up its conveyor, the pile in its hopper, its bar, and the two arms that fill
// waiting trucks.
#pragma once

#include "simulation/collectors/SeaGarbageCollectInfo.h"
#include "views/common/RouteRider.h"
#include "views/common/ViewList.h"

#include <array>

namespace tide {

class Animator;
class Image;
class ParticleSystem;

using GarbageAtSeaView = RouteRider<GarbageAtSeaInfo>;

class CollectorView {
public:
    CollectorView(SeaGarbageCollectInfo& collector, SceneObject& parent, const SceneObject& place);

    /// Shows the machine if it is bought, with the pieces and the pile that the model has now.
    void SetData();
    void Update();
    void Clear();

    void AddView(std::shared_ptr<GarbageAtSeaInfo> piece);
    /// An arm begins or ends filling a truck.
    void AnimChange(bool isStart, bool isRightHand);
    /// Boosts the collector if its model was tapped, and says whether it was.
    bool Deal(const SceneObject& tapped);

    PooledModel itemObj;
    SceneObject& UnlockRangeObj; ///< the marker of the next collector to buy

private:
    struct SinkingPiece {
        PooledModel model;
        float age = 0;
    };

    void AnimInit();
    /// Builds the pile and sets the bar from the store as it is.
    void RefreshStore();
    SceneObject& AddRefreshBoxView(int modelIndex);
    void SliderUpdate();
    /// While an arm works, the pile sinks down to what is left in the store.
    void DispearUpdate();
    void RefreshLineSpeed();

    SeaGarbageCollectInfo& CollectInfo;
    SceneObject& MachineObj;
    Animator& animator; // layer 0 is the left arm, layer 1 the right
    Animator& LineAnimator;
    Image& imgProcess;
    ParticleSystem& WaterFallBig;
    ParticleSystem& Accelect;
    SceneObject& LeftTop; // with RightBottom, opposite corners of the pile
    SceneObject& RightBottom;

    ViewList<GarbageAtSeaView> GarbageAtSeaViews;
    std::vector<PooledModel> InStore;
    std::vector<SinkingPiece> sinking;
    std::array<bool, 2> InPullAnim{}; // by layer
    bool shown = false;
};

} // namespace tide
