// The garbage trucks: each drives its route, takes cubes aboard at a collector and has them tipped into the pool.
#pragma once

#include "simulation/trucks/CarInfo.h"
#include "views/common/VehicleModel.h"
#include "views/common/ViewList.h"
#include "views/trucks/TruckDriver.h"

namespace tide {

class FactoryView;

class GarbageCarView : public VehicleModel {
public:
    /// A truck that is being filled or unloaded finishes that at once.
    void SetData(CarInfo& truck, FactoryView& scene);
    void Update();
    void ClearData();

    CarInfo* carInfo = nullptr;
    TruckDriver driver;

private:
    using State = CarState::BaseStateEnum;
    enum class Unloading { Waiting, Lifted, Tipping, Done };

    void StartState(State state);
    void Place(float distance);
    /// Fills the slots with the cubes that the model has drawn.
    void CreatGarbage();
    /// Shows cube `i` on its way from the claw to its slot: not yet at 0, and at rest from 1 on.
    void StowCube(std::size_t i, float flown);
    void UpdateScooping();
    void UpdateUnloading();
    /// Tumbles the cubes into the pool one after another, the topmost first.
    void DropCubes(float secondsTipped);

    FactoryView* factoryView = nullptr;
    SceneObject* Container = nullptr;
    SceneObject* PullStart = nullptr;            // where scooped cubes come from
    std::array<ParticleSystem*, 2> water{};      // running off a fresh load
    std::vector<SceneObject*> GarbageInCarModel; // the slots
    std::vector<PooledModel> GarbageInCar;
    std::vector<Vec3> StartPos_Local; // of each cube in the unloading machine's box
    Unloading unloading = Unloading::Waiting;
    State preState = State::None;
};

class GarbageCarViewCTR {
public:
    explicit GarbageCarViewCTR(FactoryView& scene) : factoryView(scene) {}

    GarbageCarView& CreatCarView(CarInfo& truck) { return GarbageCarViews.Add(truck, factoryView); }
    /// Boosts the truck whose model was tapped; false when it is none of them.
    bool Deal(const SceneObject& tapped);

    ViewList<GarbageCarView> GarbageCarViews; ///< in the model's order

private:
    FactoryView& factoryView;
};

} // namespace tide
