/*
 * Takes the sales trucks from their drive in, through parking and loading, to their drive out.
 * CarViews holds the truck of each bay, null when there is none; CarDriveOut moves a truck to
 * OutCarViews, which frees the bay and keeps the truck alive until its drive ends. FollowOrder
 * compares the bays with TrucksWanted, so repeating it changes nothing once they agree. Trucks sit
 * behind unique_ptr because tween callbacks hold their addresses, which stay the same as ownership
 * moves.
 */
#include "views/trucks/BigCarViewCTR.h"

#include "engine/animation/Tween.h"
#include "simulation/factory/FactoryInfo.h"
#include "views/scene/ViewDistribeMgr.h"

#include <algorithm>

namespace tide {
namespace {

constexpr int ForkliftsForOneTruck = 4;
// Along the road, in units.
constexpr float BaySpacing = 60;
constexpr float ComeDistance = 300, ComeSpacing = 70;
constexpr float LeaveDistance = 400;
constexpr float ClearAhead = 135, ClearBehind = 28; // of a leaving truck's middle

constexpr float RoadHalfWidth = 7.5f; // with its verges

constexpr float LeaveSpeed = 60; // units per second
constexpr float ComeTime = 5, MoveUpTime = 4, LayerLandTime = 0.25f;

} // namespace

void BigCarView::AddBucketModel(int type)
{
    SceneObject& Bucker = carModel->At("BOXES");
    // The number of layers is also the index of the next free place. New layers join the same
    // parent, so the places must come first among its children.
    const int count = static_cast<int>(Boxes.size());
    if (count >= BigCarInfo::MaxShowStore)
        return;
    const SceneObject& place = Bucker.Child(count);
    SceneObject& layer = *Boxes.emplace_back("HasBoxLayer", fmt::format("HasBoxLayer_{}", type + 1), &Bucker);
    layer.SetPose(place.Position(), place.Rotation());
    layer.SetLocalScale(0);
    Tweens::Scale(layer, 1, LayerLandTime).SetEase(Ease::OutBack);
}

BigCarViewCTR::BigCarViewCTR(SceneObject& scene, const FactoryInfo& factory)
    : CarPatentr(scene), factoryInfo(factory), OriLocalPos(scene.At("BigCarPos").LocalPosition())
{
}

void BigCarViewCTR::SetData()
{
    const BigCarInfo& model = factoryInfo.bigCarInfo;
    for (std::size_t bay = 0; bay < TrucksWanted(); ++bay) {
        BigCarView& truck = NewTruck(bay, RestingPoint(bay));
        truck.arrived = true;
        for (const int type : bay == Left ? model.leftStroreTypes : model.rightStroreTypes)
            truck.AddBucketModel(type);
    }
}

void BigCarViewCTR::ClearData()
{
    CarViews = {};
    OutCarViews.clear();
}

void BigCarViewCTR::AddBucketModel(int type, bool isLeft)
{
    const auto& truck = CarViews[isLeft ? Left : Right];
    // An empty bay, or a truck still driving in, takes no boxes.
    if (truck && truck->arrived)
        truck->AddBucketModel(type);
}

void BigCarViewCTR::StartSwitchMove(bool bothFull)
{
    CarDriveOut(Left);
    if (bothFull)
        CarDriveOut(Right);
    if (CarViews[Right]) {
        CarViews[Left] = std::move(CarViews[Right]);
        // Set here because killing the tweens below drops the drive in, whose end would have set
        // it.
        CarViews[Left]->arrived = true;
        SceneObject& model = *CarViews[Left]->carModel;
        Tweens::KillAll(model);
        Tweens::LocalMove(model, RestingPoint(Left), MoveUpTime).SetEase(Ease::InQuad);
    }
    // Calls a truck to the bay just emptied if one is wanted, or sends the moved truck away as
    // well when an order runs.
    FollowOrder();
}

void BigCarViewCTR::FollowOrder()
{
    for (const std::size_t bay : {Left, Right}) {
        if (bay >= TrucksWanted())
            CarDriveOut(bay);
        else if (!CarViews[bay])
            CarDriveCome(bay);
    }
}

bool BigCarViewCTR::IsOnRoad(Vec3 point) const
{
    return std::abs(point.z - OriLocalPos.z) < RoadHalfWidth;
}

bool BigCarViewCTR::IsInTheWay(Vec3 point) const
{
    return IsOnRoad(point) && std::ranges::any_of(OutCarViews, [&](const auto& truck) {
               // Trucks leave towards lower x, so this is positive until the truck passes the
               // point. For a point at x 0, a truck counts from just under 135 down to just above
               // -28.
               const float ahead = truck->carModel->Position().x - point.x;
               return ahead > -ClearBehind && ahead < ClearAhead;
           });
}

std::size_t BigCarViewCTR::TrucksWanted() const
{
    if (factoryInfo.orderInfo.InOrder())
        return 0;
    // Four forklifts mean one truck, five mean two.
    return factoryInfo.Lv(LVProfitType::PackCarNum) > ForkliftsForOneTruck ? 2 : 1;
}

Vec3 BigCarViewCTR::RestingPoint(std::size_t bay) const
{
    return OriLocalPos + Axis::Right * (bay == Right ? BaySpacing : 0);
}

BigCarView& BigCarViewCTR::NewTruck(std::size_t bay, Vec3 position)
{
    CarViews[bay] = std::make_unique<BigCarView>();
    CarViews[bay]->carModel = ViewDistribeMgr::GetBigTruckModel(factoryInfo.FactoryID, CarPatentr);
    CarViews[bay]->carModel->SetLocalPosition(position);
    return *CarViews[bay];
}

void BigCarViewCTR::CarDriveCome(std::size_t bay)
{
    // The right truck starts 370 units out and stops at 60, so it drives 310 while the left one
    // drives 300 in the same time.
    BigCarView& truck = NewTruck(bay, OriLocalPos + Axis::Right * (ComeDistance + (bay == Right ? ComeSpacing : 0)));
    Tweens::LocalMove(*truck.carModel, RestingPoint(bay), ComeTime).OnComplete([&truck] { truck.arrived = true; });
}

void BigCarViewCTR::CarDriveOut(std::size_t bay)
{
    if (!CarViews[bay])
        return;
    const BigCarView* truck = OutCarViews.emplace_back(std::move(CarViews[bay])).get();
    // A truck sent off before it has arrived must not go on following its drive in.
    Tweens::KillAll(*truck->carModel);
    Tweens::LocalMove(*truck->carModel, OriLocalPos - Axis::Right * LeaveDistance, LeaveSpeed)
        .SetSpeedBased()
        .SetEase(Ease::InQuad)
        .OnComplete([this, truck] { std::erase_if(OutCarViews, [&](const auto& out) { return out.get() == truck; }); });
}

} // namespace tide
