// The 3D scene of one factory: its scenery, and a view for every object of the model. It is built once, bound when
// the factory comes on screen and cleared when the player leaves.
#pragma once

#include "views/collectors/CollectorView.h"
#include "views/conveyors/ConveyorViews.h"
#include "views/conveyors/GarbageInWaterPullView.h"
#include "views/floors/FloorView.h"
#include "views/forklifts/ProductCarView.h"
#include "views/helicopter/FreeCashAirplaneView.h"
#include "views/lifts/LiftView.h"
#include "views/orders/OrderLeftView.h"
#include "views/orders/OrderView.h"
#include "views/scene/IAPBuyView.h"
#include "views/sea/SeaGarbageEffectView.h"
#include "views/trucks/BigCarViewCTR.h"
#include "views/trucks/CarParkView.h"
#include "views/trucks/CarPullGarbageView.h"
#include "views/trucks/GarbageCarView.h"

#include <map>
#include <optional>

namespace tide {

class FactoryView {
public:
    FactoryView(SceneObject& model, FactoryInfo& factory);
    FactoryView(const FactoryView&) = delete;

    /// Shows the scene and builds every view from the model's present state.
    void SetData();
    void ClearData();
    void Update();

    // These bring the scene up to date after a level was bought.
    void CreateFloorView();
    void CreatCollectView();
    void RefreshConveyorBelt();
    void ViewChange();
    /// Every floor redraws its stack of boxes and its counter.
    void RefreshUI();

    /// By global floor id; null for a floor of another factory.
    FloorView* GetFloorViewWithID(int floorID);
    /// Acts on a tap that hit `object`; false when it is nothing that answers to taps.
    bool ClickObj(const SceneObject& object);
    /// A basket has fallen off the end of the floors' belt.
    void OnWasteToFirePool();
    /// The ground plane and the obstacles are shown only while the path grid is scanned.
    void ShowObstacles(bool shown);

    SceneObject& ItemGO;
    FactoryInfo& factoryInfo;

    // The areas that open the upgrade window.
    SceneObject& pier;
    SceneObject& factory;
    SceneObject& office;
    SceneObject& Auto;

    Animator& TranslateMachine;     ///< the machine that unloads the trucks
    SceneObject& TranslateContener; ///< its box
    SceneObject& PullPos;           ///< where it tips the load to
    CarPullGarbageView PullAnim;

    std::map<int, FloorView> floorViewDic;         ///< by global floor id
    std::map<int, CollectorView> collectorViewDic; ///< by collector index
    GarbageCarViewCTR garbageCarViewCTR;
    CarParkView carParkView;
    ProductCarViewCTR productCarViewCTR;
    LiftViewCTR liftViewCTR;
    WasterViewCTR wasterViewCTR;
    WasterMaterialViewCtr wasterMaterialViewCtr;
    GarbageFormLiftViewCTR garbageFormLiftViewCTR;
    GarbageInWaterPullView PullInWaterAnim;
    BigCarViewCTR bigCarViewCTR;
    SeaGarbageEffectView SeaGarbageView;
    FreeCashAirplaneView freeCashAirplaneView;
    IAPBuyView iAPBuyView;
    // These two exist while the scene is bound.
    std::optional<OrderView> orderView;
    std::optional<OrderLeftView> orderLeftView;

private:
    SceneObject& FloorParentTR;
    SceneObject& CollectParentTR;
    SceneObject& FireEffectPos;
    SceneObject& AutoLockObj;    // the lock over the lift area
    Animator& conveyorBelt;      // past the floors
    Animator& conveyorBelt_2;    // out of the pool
    Animator& conveyorBelt_Auto; // from the lifts
};

} // namespace tide
