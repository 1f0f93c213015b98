// What rides the three conveyors: baskets on the floors' belt, cubes out of the pool, and the lifts' garbage into it.
#pragma once

#include "simulation/conveyors/GarbageFormLiftInfos.h"
#include "simulation/conveyors/P_CreaterInfo.h"
#include "simulation/conveyors/WasterPoolInfo.h"
#include "views/common/RouteRider.h"
#include "views/common/ViewList.h"

namespace tide {

class FactoryView;
class ParticleSystem;

using WasterView = RouteRider<WasterInfo>;
using WasterMaterialView = RouteRider<WasterMaterial>;
using GarbageFormLiftView = RouteRider<GarbageFormLiftInfo>;

class WasterViewCTR {
public:
    explicit WasterViewCTR(FactoryView& scene) : factoryView(scene) {}

    void AddOneView(const std::shared_ptr<WasterInfo>& basket);
    /// A worker has caught the basket.
    void RemoveView(const WasterInfo* basket);
    /// Baskets that nobody caught fall into the fire pool.
    void Update();

    ViewList<WasterView> wasterViews;

private:
    FactoryView& factoryView;
};

class WasterMaterialViewCtr {
public:
    void AddOneView(const std::shared_ptr<WasterMaterial>& cube);
    /// The cube has reached the basket feeder.
    void RemoveReachView(const WasterMaterial& cube);

    ViewList<WasterMaterialView> wasterViews;
};

/// The small splash of a piece that drops off the lift conveyor.
class GarbageInWaterPullView2 {
public:
    explicit GarbageInWaterPullView2(SceneObject& scene);
    void Start();

private:
    PooledModel obj;
    std::vector<ParticleSystem*> particleSystem;
};

class GarbageFormLiftViewCTR {
public:
    explicit GarbageFormLiftViewCTR(SceneObject& scene) : splash(scene) {}

    void AddOneView(const std::shared_ptr<GarbageFormLiftInfo>& piece);
    void Update();

    ViewList<GarbageFormLiftView> GarbageFormLiftViews;

private:
    GarbageInWaterPullView2 splash;
};

} // namespace tide
