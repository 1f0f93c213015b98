/*
 * Shows the forklifts of a factory as their simulation moves them. The controller holds the views,
 * and in each frame lets every view give way to the others before it updates. A view first reacts
 * to a change of state, with a new departure pose, load and clip, and then takes its pose from the
 * parking spot or from the steering. Sales and taps reach a view through a search in the
 * controller.
 */
#include "views/forklifts/ProductCarView.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "framework/pools/ObjectPool.h"
#include "simulation/factory/FactoryInfo.h"
#include "simulation/routes/PosMgr.h"
#include "views/common/ModelParts.h"
#include "views/forklifts/MoneyCycleShowProxy.h"
#include "views/scene/ViewDistribeMgr.h"

namespace tide {
namespace {

SceneObject& PaintedBay(const ProductCarInfo& forklift)
{
    return *PosMgr::Instance().packCarPos.CarRangePos.at(static_cast<std::size_t>(forklift.CarIndex));
}

} // namespace

void ProductCarView::SetData(ProductCarInfo& forklift)
{
    carInfo = &forklift;
    SetModel(ViewDistribeMgr::GetCarModel(forklift.factoryInfo.FactoryID));
    Carriage = &Descendant(*ItemGo, "carriage");
    fillObj = &ItemGo->At("car_slider");
    fill = &fillObj->At<Image>("Canvas/imgFill");
    animator = &ItemGo->At<Animator>("Car");
    ItemGo->SetPose(ParkingSpot().Position(), ParkingSpot().Rotation());
    fillObj->SetActive(false);

    // Taking over the current state keeps the next Update from treating it as a change, so a
    // forklift bound in the middle of a leg makes no departure. SetBoxView reads preState and has
    // to come after.
    preState = forklift.State();
    steering.Reset();
    SetBoxView();
    animator->Play(Carries(preState) ? "forkliftTransport" : "forkliftIdle");
}

void ProductCarView::ClearData()
{
    hasBoxModel.Release();
    ItemGo.Release();
}

void ProductCarView::Update()
{
    UpdateBoostLook(*carInfo, AcceleratedType::ProductCar);
    const State state = carInfo->State();
    if (state != preState)
        StartState(state);

    if (state == State::Waiting)
        ItemGo->SetPose(ParkingSpot().Position(), ParkingSpot().Rotation());
    else if (carInfo->curDis > 0) // until then its path may still be the last one
        steering.Follow(*ItemGo, carInfo->spline, carInfo->curDis, state == State::Back ? &ParkingSpot() : nullptr);
    // The clip starts at the share already unloaded, so a view bound at 0.4 joins it there. The
    // test for a running clip prevents a restart in each frame.
    if (Carries(state) && carInfo->Process > 0 && !animator->IsPlaying("forkliftUnload"))
        animator->Play("forkliftUnload", 0, carInfo->Process);
    fillObj->SetActive(carInfo->Process > 0 && state != State::Waiting && state != State::Back);
    fill->SetFill(carInfo->Process);
}

void ProductCarView::StartState(State state)
{
    preState = state;
    // The model still has its last pose here, since Update moves it only afterwards; the new leg
    // swings out from that pose.
    steering.Depart(*ItemGo);
    SetBoxView();
    // An idle forklift that sets out for a floor has nothing to lower, so it skips the clip.
    if (Carries(state))
        animator->Play("forkliftUp");
    else if (state == State::Back || (state == State::GoToFloor && !animator->IsPlaying("forkliftIdle")))
        animator->Play("forkliftDown");
}

void ProductCarView::SetBoxView()
{
    // The stack depends on the goal's floor and on CarryNum, so it is built anew at each change of
    // state.
    hasBoxModel.Release();
    Carriage->SetActive(Carries(preState));
    if (!Carries(preState))
        return;
    hasBoxModel = {"HasBox", fmt::format("HasBox_{}", carInfo->Goal->GetFloorID()), Carriage};
    ShowFirstChildren(*hasBoxModel, carInfo->CarryNum);
}

void ProductCarView::ShowMoney(double coins)
{
    constexpr float StayTime = 3; // seconds
    ItemGo->At<ParticleSystem>("Effect_Cash").Play();
    SceneObject& label = ObjectPool::Instance().Get("coinCount", false);
    label.SetPosition(ItemGo->At("coinCount").Position());
    // A label that comes back from the pool keeps its proxy, and just a new one gets it added.
    label.GetOrAdd<MoneyCycleShowProxy>().work(StayTime, coins);
}

const SceneObject& ProductCarView::ParkingSpot() const
{
    return *PosMgr::Instance().packCarPos.CarPos.at(static_cast<std::size_t>(carInfo->CarIndex));
}

ProductCarView& ProductCarViewCTR::AddView(ProductCarInfo& forklift)
{
    PaintedBay(forklift).SetActive(true);
    return ProductCarViews.Add(forklift);
}

void ProductCarViewCTR::Update()
{
    for (ProductCarView* view : ProductCarViews) {
        for (const ProductCarView* other : ProductCarViews) {
            // Follow uses up the swerve that these calls build, so they come before the view's own
            // update. Views move in turn, so later ones see the new places of earlier ones.
            if (other != view)
                view->GiveWay(*other);
        }
        view->Update();
    }
}

void ProductCarViewCTR::ClearAll()
{
    // The bays are found through the views, so they are hidden before the list is cleared.
    for (const ProductCarView* view : ProductCarViews) // all factories share the bays
        PaintedBay(*view->carInfo).SetActive(false);
    ProductCarViews.Clear();
}

void ProductCarViewCTR::ShowMoney(const ProductCarInfo& forklift, double coins)
{
    // A sale by a forklift without a view shows nothing.
    if (ProductCarView* view = ProductCarViews.FindIf([&](auto& shown) { return shown.carInfo == &forklift; }))
        view->ShowMoney(coins);
}

bool ProductCarViewCTR::Deal(const SceneObject& tapped)
{
    // The match is by identity with the model's root object, and the result tells the caller
    // whether the tap hit a forklift.
    const ProductCarView* view = ProductCarViews.FindIf([&](auto& shown) { return shown.ItemGo.Get() == &tapped; });
    if (view)
        VehicleModel::Tap(*view->carInfo);
    return view != nullptr;
}

} // namespace tide
