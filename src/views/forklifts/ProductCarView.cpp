#include "views/forklifts/ProductCarView.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Ease.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "framework/pools/ObjectPool.h"
#include "simulation/factory/FactoryInfo.h"
#include "simulation/routes/PosMgr.h"
#include "views/common/ModelParts.h"
#include "views/forklifts/MoneyCycleShowProxy.h"
#include "views/scene/ViewDistribeMgr.h"

namespace tide {
namespace {

// A leg sets off away from what the forks point at, and ends at a parking spot facing into it. So a forklift backs
// straight for a little, and swings round over the next stretch; it parks the same way, backwards. In units of path.
constexpr float BackStraight = 1.5f, SwingEnd = 11;

/// How far round the forklift has swung at that distance from where it stands still.
float Swung(float distance)
{
    return Eased(Ease::InOutSine, Clamp01((distance - BackStraight) / (SwingEnd - BackStraight)));
}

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

    preState = forklift.State();
    departure.reset();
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
        Drive(ParkingSpot().Position(), ParkingSpot().Rotation());
    else if (carInfo->curDis > 0) // until then its path may still be the last one
        FollowPath();
    if (Carries(state) && carInfo->Process > 0 && !animator->IsPlaying("forkliftUnload"))
        animator->Play("forkliftUnload", 0, carInfo->Process);
    fillObj->SetActive(carInfo->Process > 0 && state != State::Waiting && state != State::Back);
    fill->SetFill(carInfo->Process);
}

void ProductCarView::StartState(State state)
{
    preState = state;
    departure = Departure{ItemGo->Position(), ItemGo->Rotation()};
    SetBoxView();
    if (Carries(state))
        animator->Play("forkliftUp");
    else if (state == State::Back || (state == State::GoToFloor && !animator->IsPlaying("forkliftIdle")))
        animator->Play("forkliftDown");
}

void ProductCarView::SetBoxView()
{
    hasBoxModel.Release();
    Carriage->SetActive(Carries(preState));
    if (!Carries(preState))
        return;
    hasBoxModel = {"HasBox", fmt::format("HasBox_{}", carInfo->Goal->GetFloorID()), Carriage};
    ShowFirstChildren(*hasBoxModel, carInfo->CarryNum);
}

void ProductCarView::FollowPath()
{
    const Spline& path = carInfo->spline;
    const float driven = std::min(carInfo->curDis, path.Length());
    const float swing = std::min(SwingEnd, path.Length());
    const SplineSample place = path.AtDistance(driven);
    Vec3 position = place.position;
    Quat heading = place.Rotation();
    if (departure && driven < swing) {
        const float swung = Swung(driven * SwingEnd / swing);
        position += (departure->position - path.AtDistance(0).position) * (1 - driven / swing);
        heading = Slerp(departure->heading, path.AtDistance(swing).Rotation(), swung);
    } else if (const float left = path.Length() - driven; preState == State::Back && left < swing) {
        heading = Slerp(ParkingSpot().Rotation(), path.AtDistance(path.Length() - swing).Rotation(), Swung(left));
    }
    Drive(position, heading);
}

void ProductCarView::Drive(Vec3 position, Quat heading)
{
    // The steering lags a little, which irons out the kinks of a searched path.
    constexpr float TurnRate = 14; // per second
    ItemGo->SetPose(position, Slerp(ItemGo->Rotation(), heading, 1 - std::exp(-TurnRate * Time::Delta())));
}

void ProductCarView::ShowMoney(double coins)
{
    constexpr float StayTime = 3; // seconds
    ItemGo->At<ParticleSystem>("Effect_Cash").Play();
    SceneObject& label = ObjectPool::Instance().Get("coinCount", false);
    label.SetPosition(ItemGo->At("coinCount").Position());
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

void ProductCarViewCTR::ClearAll()
{
    for (const ProductCarView* view : ProductCarViews) // all factories share the bays
        PaintedBay(*view->carInfo).SetActive(false);
    ProductCarViews.Clear();
}

void ProductCarViewCTR::ShowMoney(const ProductCarInfo& forklift, double coins)
{
    if (ProductCarView* view = ProductCarViews.FindIf([&](auto& shown) { return shown.carInfo == &forklift; }))
        view->ShowMoney(coins);
}

bool ProductCarViewCTR::Deal(const SceneObject& tapped)
{
    const ProductCarView* view = ProductCarViews.FindIf([&](auto& shown) { return shown.ItemGo.Get() == &tapped; });
    if (view)
        VehicleModel::Tap(*view->carInfo);
    return view != nullptr;
}

} // namespace tide
