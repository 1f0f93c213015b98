// The automatic lifts: claws that throw garbage into a bin, the pile in it, its bar, and the bin tipping when full.
#pragma once

#include "engine/scene/Routine.h"
#include "simulation/lifts/LiftMachineInfo.h"
#include "views/common/PooledModel.h"

#include <array>
#include <deque>

namespace tide {

class Animator;
class Image;
class LiftGraberProxy;

class LiftView {
public:
    explicit LiftView(LiftMachineInfo& lift);
    LiftView(const LiftView&) = delete;
    ~LiftView();

    void Update();
    /// Adds the claws that the speed level has earned, and says whether there were any.
    bool WhenSpeedLvUp();
    void RefreshCapacityModle();

    PooledModel itemObj;

private:
    using State = LiftState::BaseStateEnum;
    static constexpr std::size_t GroupSize = 3; // claws that work side by side

    /// Spreads the groups of claws evenly over their cycle.
    void ResetAnim();
    void StartState(State state);
    void UpdateState(State state);
    void Tilt(float share);
    void AddRefreshStoreView();
    Vec3 RandomStorePoint() const;
    float Fill() const;
    void Pull();
    void UpdatePull();
    void StopPull();
    void ClearAllStore();

    LiftMachineInfo& info;
    SceneObject& contaner; // holds the pile
    SceneObject& bins;     // the small and the large one, on the same hinge as the pile
    Animator& drive;       // the belts and the wheel that move the claws
    Image& Slider;
    SceneObject& LiftPullEffect;
    SceneObject& LiftPullGroundEffect;
    std::array<SceneObject*, 4> storeCorners; // a corner of the bin's inside, and the ends of its three edges
    std::vector<LiftGraberProxy*> Grapper;
    std::vector<PooledModel> StoreGArbge;
    float maxWidth = 1; // of the pile, as a share of the small bin's
    State preState = State::None;

    RoutineHandle latePour;
    float ClearTimer = 0;
    float ClearCycle = 0; // seconds between two pieces leaving the pile
    bool listeningStore = false;
};

class LiftViewCTR {
public:
    LiftViewCTR(SceneObject& scene, FactoryInfo& factory) : scene(scene), factoryInfo(factory) {}

    void InitCreat();
    void AddView(LiftMachineInfo& lift);
    void Update();
    void RefreshAtSpeedUp();
    void RefreshAllCapacityModle();

    std::deque<LiftView> LiftViews;

private:
    /// Each lift has a wheel beside the conveyor that turns once the lift is there.
    void RefreshRotate();

    SceneObject& scene;
    FactoryInfo& factoryInfo;
};

} // namespace tide
