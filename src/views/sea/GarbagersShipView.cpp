/*
 * Sends escort boats along the lanes of the dumping rafts, each offset to one side.
 * StartCollectShipMove picks lanes and sides, and AddShip gives each boat a tween sequence that
 * ends by removing it from ShipNow. That is a list, so the iterator held by the sequence stays
 * valid while other boats come and go.
 */
#include "views/sea/GarbagersShipView.h"

#include "engine/animation/Tween.h"
#include "simulation/routes/PosMgr.h"
#include "views/scene/ViewDistribeMgr.h"

#include <algorithm>

namespace tide {

GarbagersShipView::GarbagersShipView(int factoryID) : factoryID(factoryID)
{
    // Borrowed just to read where the raft's two side boats sit.
    const PooledModel raft("Crop", "SeaGabCollectorShip");
    Left_1 = raft->At("boat2").LocalPosition();
    right_1 = raft->At("boat").LocalPosition();
}

void GarbagersShipView::StartCollectShipMove(std::span<const int> indexes, const CropMovePos& lanes)
{
    // Collector 0 lies between the other two, and shares an escort with each.
    const auto listed = [&](int index) { return std::ranges::find(indexes, index) != indexes.end(); };
    // A run to collector 1 alone brings two boats, one in lane 1 and one in lane 0; runs to all
    // three bring four, not six.
    if (listed(1))
        AddShip(1, Left_1, lanes);
    if (listed(2))
        AddShip(2, right_1, lanes);
    if (listed(1) || listed(0))
        AddShip(0, Left_1, lanes);
    if (listed(2) || listed(0))
        AddShip(0, right_1, lanes);
}

void GarbagersShipView::AddShip(std::size_t place, Vec3 offset, const CropMovePos& lanes)
{
    constexpr float SingleMoveTime = 15, TurnTime = 2; // seconds
    constexpr float FurtherOut = 100;                  // units beyond its start at which it leaves the game

    const auto entry = ShipNow.insert(ShipNow.end(), ViewDistribeMgr::GetBoatModel(factoryID));
    SceneObject& boat = **entry;
    const Vec3 start = lanes.Group_Start.at(place)->Position() + offset;
    boat.SetPose(start, Euler({0, -180, 0}));
    // The way in takes 15 seconds and the turn 2, so an escort heads home a quarter of a second
    // before a raft sent with it arrives at 17.25.
    Tweens::Sequence(boat)
        .Append(Tweens::Move(boat, lanes.Ship_end.at(place)->Position() + offset, SingleMoveTime).SetEase(Ease::Linear))
        .Append(Tweens::Rotate(boat, Vec3(0), TurnTime).SetEase(Ease::Linear))
        .Append(Tweens::Move(boat, start - Axis::Forward * FurtherOut, SingleMoveTime).SetEase(Ease::Linear))
        .OnComplete([this, entry] { ShipNow.erase(entry); });
}

} // namespace tide
