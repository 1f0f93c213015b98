#include "views/orders/ShipView.h"

#include "engine/animation/SplinePath.h"
#include "engine/animation/Tween.h"
#include "engine/core/Time.h"
#include "engine/geometry/MeshRenderer.h"
#include "simulation/factory/FactoryInfo.h"
#include "views/orders/ContainerPaint.h"
#include "views/scene/ViewDistribeMgr.h"

namespace tide {
namespace {

constexpr float FirstSpeed = 20, SeconSpeed = 20; // units per second, leaving and arriving
constexpr float ArrivalDistance = 300;
// The leaving ship heads the way that its line ran this many units back, or its stern would swing over the quay.
constexpr float SteeringLag = 17;

} // namespace

ShipView::ShipView(SceneObject& dock, const OrderLeftInfo& crane)
    : orderLeftInfo(crane), Ship(dock.At("Vehicle_ContainerShip")), LineMove(dock.At<SplinePath>("ShipLine").spline),
      secondShip(ViewDistribeMgr::GetShip(crane.factoryInfo.FactoryID, dock)),
      BoxStartPos(Ship.ToLocal(Ship.At("boxes/BoxStartPos").Position())),
      BoxEndPos(Ship.ToLocal(Ship.At("boxes/BoxEndPos").Position())), berthPosition(LineMove.AtPercent(1).position),
      berthRotation(LineMove.AtPercent(1).Rotation())
{
    Berth();
}

void ShipView::Berth()
{
    InAnim = false;
    Tweens::KillAll(*secondShip);
    secondShip->SetActive(false);
    Ship.SetPose(berthPosition, berthRotation);
    ClearBox();
    for (int i = std::min(orderLeftInfo.HasBox(), MaxFloorBoxNum); i > 0; --i)
        PlusBox();
}

void ShipView::Update()
{
    if (!InAnim)
        return;
    AnimTimer -= FirstSpeed * Time::Delta();
    Ship.SetPose(LineMove.AtDistance(AnimTimer).position, LineMove.AtDistance(AnimTimer + SteeringLag).Rotation());
    if (AnimTimer > 0)
        return;
    // Shown anew, it has its smoke and wash about it at once, like the ship whose place it takes.
    Ship.SetActive(false);
    Berth();
    Ship.SetActive(true);
}

Vec3 ShipView::PlaceOnDeck(int index) const
{
    return Lerp(BoxStartPos, BoxEndPos, static_cast<float>(index) / (MaxFloorBoxNum - 1));
}

Vec3 ShipView::GetPos(int index) const
{
    return berthPosition + berthRotation * PlaceOnDeck(index);
}

void ShipView::PlusBox(std::optional<Colour> paint)
{
    const int count = static_cast<int>(box.size());
    if (count >= MaxFloorBoxNum)
        return; // it would stand exactly where the last one does
    box.push_back(ViewDistribeMgr::GetContainer(orderLeftInfo.factoryInfo.FactoryID, Ship));
    box.back()->SetLocalPosition(PlaceOnDeck(count));
    box.back()->SetLocalRotation(Inverse(berthRotation));
    box.back()->Require<MeshRenderer>().tint = paint.value_or(ContainerPaint(count));
}

void ShipView::TakeUp(int containersOnDock)
{
    if (InAnim)
        Berth();
    for (int i = 0; i < containersOnDock; ++i)
        PlusBox();
    if (box.empty())
        PlusBox();

    InAnim = true;
    AnimTimer = LineMove.Length();
    secondShip->SetPose(berthPosition + Axis::Right * ArrivalDistance, berthRotation);
    secondShip->SetActive(true);
    Tweens::Move(*secondShip, berthPosition, SeconSpeed).SetSpeedBased();
}

} // namespace tide
