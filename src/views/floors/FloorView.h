// One production floor: its model, workers and products, and the stack of boxes with its counter. A locked floor is
// hidden, and the next one to open shows a marker in its place.
#pragma once

#include "views/common/ViewList.h"
#include "views/floors/ProductView.h"
#include "views/floors/WorkerView.h"

namespace tide {

class FloorInfo;
class Label;

class FloorView {
public:
    FloorView(FloorInfo& floor, SceneObject& parent);

    /// Restarts the floor's workers in the model, and makes the views of them and of the products.
    void CreatSetData();
    /// Shows the floor, its marker or neither, as the factory's levels have it.
    void RefreshSetData();
    void ClearData();
    void Update();

    void AddPrioductView(const std::shared_ptr<ProductInfo>& product) { productList.Add(product, MachineAnimator); }
    void RefreshBoxView();
    /// The stack bounces, as it does when a box arrives or a forklift loads.
    void Shake();

    FloorInfo& floorInfo;
    PooledModel ItemGO;
    PooledModel RangeObj; ///< the marker
    ViewList<ProductView> productList;
    ViewList<WorkerView> workerViews; ///< in slot order

private:
    SceneObject& carriageTr;
    SceneObject& BoxTr;
    Label& text;
    Animator& TextAnimator;
    Animator& MachineAnimator;
    bool isForSale = false; // the marker shows in its place
};

} // namespace tide
