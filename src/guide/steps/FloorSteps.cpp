/*
 * Follows the first floor from the worker through a product to the sale. Each `Start` finishes at
 * once if there is nothing to wait for, and otherwise notes what to watch and sets the camera.
 * `Update` then compares the simulation with that every frame and calls `FinishAfter` for a short
 * pause, during which `IsFinishing` holds back further work.
 */
#include "guide/steps/FloorSteps.h"

#include "guide/GuideWindow.h"
#include "simulation/factory/FactoryInfo.h"
#include "views/scene/FactoryView.h"

#include <algorithm>

namespace tide {
namespace {

constexpr float CloseUp = 40;
constexpr float BrickPause = 0.5f, SalePause = 1.2f; // seconds

int ProductsOnLine(const FloorInfo& floor)
{
    return static_cast<int>(floor.ProductInfoList.size());
}

} // namespace

void GuideWorker::Start()
{
    const float reach = RefJXB::Require(FirstFloor().floorInfo.GetFloorID()).OverRange;
    // A basket is still on its way while `CurDis` is below the floor's `OverRange`. With none
    // coming, the step would wait for a product that may not appear.
    const auto isComing = [reach](const auto& basket) { return basket->CurDis < reach; };
    if (std::ranges::none_of(Factory().WasterInfos.wasterInfos, isComing))
        return Finish();

    // Starts from the present count, so products already on the line do not end the step.
    productsOnLine = RiseWatch(ProductsOnLine(FirstFloor().floorInfo));
    if (const WorkerView* worker = FirstFloor().workerViews.First())
        FocusOn(worker->model->Position());
    Zoom(CloseUp);
}

void GuideWorker::Update()
{
    if (!IsFinishing() && productsOnLine.Rose(ProductsOnLine(FirstFloor().floorInfo)))
        FinishAfter(BrickPause);
}

void GuideProduct::Start()
{
    const auto& products = FirstFloor().floorInfo.ProductInfoList;
    // Also guards `front()` below, which needs at least one product.
    if (products.empty())
        return Finish();
    product = products.front();
    LetTapsThrough();
    Zoom(CloseUp);
}

void GuideProduct::Update()
{
    if (IsFinishing())
        return;
    const auto showsIt = [this](const ProductView& view) { return view.productInfo == product; };
    // Looked up anew each frame, since the view may be gone by then.
    const ProductView* view = FirstFloor().productList.FindIf(showsIt);
    if (view)
        FocusOn(view->ItemGO->Position());
    // A missing view counts as the end too, or the step would wait for a product that is no longer
    // shown.
    if (!view || product->IsComplete())
        FinishAfter(BrickPause);
}

void GuidePackCar::Start()
{
    const FloorInfo& floor = FirstFloor().floorInfo;
    // Goods may be in the store or still on the line: a `Store` of 0 with one product passes. The
    // check for a car also covers the `front()` in `Update`.
    if ((floor.Store <= 0 && floor.ProductInfoList.empty()) || Factory().productCarCTR.ProductCars.empty())
        return Finish();
    sold = RiseWatch(Factory().bigCarInfo.leftStore);
    LetTapsThrough();
    Zoom(50);
}

void GuidePackCar::Update()
{
    constexpr Vec2 HandOnForklift{-60, -60};
    // While the first car waits, neither the hand nor the sale is looked after.
    if (IsFinishing() || Factory().productCarCTR.ProductCars.front().State() == ProductCarState::BaseStateEnum::Waiting)
        return;
    if (const ProductCarView* view = Scene().productCarViewCTR.ProductCarViews.First()) {
        Window().clickGuide->SetActive(true);
        // Repeated every frame, because the hand is placed only for the moment while the forklift
        // drives on.
        Window().KeepObjGuide(*view->ItemGo, HandOnForklift);
        FocusOn(view->ItemGo->Position());
    }
    if (sold.Rose(Factory().bigCarInfo.leftStore))
        FinishAfter(SalePause);
}

} // namespace tide
