// The forklifts: each parks, fetches boxes from a floor, takes them to a big truck or the dock and shows what they
// paid.
#pragma once

#include "simulation/forklifts/ProductCarInfo.h"
#include "views/common/VehicleModel.h"
#include "views/common/ViewList.h"
#include "views/forklifts/ForkliftSteering.h"

namespace tide {

class Animator;
class Image;

class ProductCarView : public VehicleModel {
public:
    void SetData(ProductCarInfo& forklift);
    /// Keeps clear of another forklift in the next Update.
    void GiveWay(const ProductCarView& other) { steering.GiveWay(*ItemGo, other.ItemGo->Position()); }
    void Update();
    void ClearData();

    /// Shows the cash of a sale above the forklift.
    void ShowMoney(double coins);
    const SceneObject& ParkingSpot() const;

    ProductCarInfo* carInfo = nullptr;

private:
    using State = ProductCarState::BaseStateEnum;

    static bool Carries(State state) { return state == State::GoToBigCar || state == State::GoToOrderLeft; }
    void StartState(State state);
    void SetBoxView();

    SceneObject* Carriage = nullptr;
    SceneObject* fillObj = nullptr; // the bar that fills while it loads or unloads
    Image* fill = nullptr;
    Animator* animator = nullptr;
    PooledModel hasBoxModel;
    ForkliftSteering steering;
    State preState = State::Init;
};

class ProductCarViewCTR {
public:
    /// Also shows the forklift's painted parking bay.
    ProductCarView& AddView(ProductCarInfo& forklift);
    void Update();
    void ClearAll();
    void ShowMoney(const ProductCarInfo& forklift, double coins);
    /// Boosts the forklift whose model was tapped; false when it is none of them.
    bool Deal(const SceneObject& tapped);

    ViewList<ProductCarView> ProductCarViews; ///< in the model's order
};

} // namespace tide
