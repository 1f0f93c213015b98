/*
 * Runs a forklift's round as a chain of states that replace one another through `SetData`. A
 * waiting forklift takes the floor that `GetMaxStoreFloorInfo` gives, loads there, delivers to the
 * order dock or the big car, is paid, and goes on to another floor or back to its spot. What must
 * outlive a state, such as `Goal`, `CarryNum` and `Process`, is kept in the forklift itself. In
 * the focused factory the legs follow searched paths between real slots; elsewhere the path is
 * empty and a fixed length stands in for it.
 */
#include "simulation/forklifts/ProductCarStates.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "framework/bus/Send.h"
#include "simulation/currency/ProductIncomeMgr.h"
#include "simulation/factory/FactoryInfo.h"
#include "simulation/routes/AstarMgr.h"

#include <algorithm>

namespace tide {
namespace {

using Path = ForkliftLeg::Path;

// The lengths of the legs off screen.
constexpr float ToFloor = 20;
constexpr float ToBigCar = 20;
constexpr float ToOrderDock = 30;
constexpr float ToSpot = 15;

/// Changes to `Next` once the leg's path has been found, or at once when there is no leg to search.
template <class Next, class... Args>
void SetOff(ProductCarInfo& forklift, const std::optional<ForkliftLeg>& leg, Args... args)
{
    // The callback may run after this function has returned, so it copies `args`; the forklift is
    // held by reference and must outlive the search. Until the path arrives the old state goes on
    // being updated, which is why the callers keep a `HasStartFind` flag.
    if (leg)
        leg->Search([&forklift, args...](const Path& path) { forklift.SetData<Next>(path, args...); });
    else
        forklift.SetData<Next>(Path(), args...);
}

template <class Delivery>
void Deliver(ProductCarInfo& forklift, const SceneObject* slot, bool isLeft)
{
    std::optional<ForkliftLeg> leg;
    if (slot)
        leg = ForkliftLeg::FloorToSlot(forklift.Goal->GetFloorIndex(), slot->Position());
    SetOff<Delivery>(forklift, leg, slot, isLeft);
}

} // namespace

void ProductCarWaiting::StateUpdate(float /*mul*/, float /*speed*/)
{
    // Once a floor is found no other is asked for, or the forklift would set off twice while its
    // path is being searched. With no floor to serve, the question is put again at the next
    // update.
    FloorInfo* floor = HasStartFind ? nullptr : unit.factoryInfo.GetMaxStoreFloorInfo();
    if (!floor)
        return;

    HasStartFind = true;
    std::optional<ForkliftLeg> leg;
    if (unit.isFocusFactory())
        leg = ForkliftLeg::SpotToFloor(unit.CarIndex, floor->GetFloorIndex());
    SetOff<GoToFloor>(unit, leg, floor);
}

ProductCarLegState::ProductCarLegState(ProductCarInfo& forklift, const Path& path, float DefauldTime)
    : ProductCarState(forklift)
{
    unit.spline.SetPoints(path);
    unit.maxDis = unit.isFocusFactory() ? unit.spline.Length() : DefauldTime;
}

bool ProductCarLegState::Drive(float mul, float speed)
{
    // Off screen, a `ToFloor` of 20 at speed 2 and `mul` 1 takes ten seconds from a `curDis` of 0.
    unit.curDis += Time::Delta() * speed * mul;
    return unit.curDis >= unit.maxDis;
}

void ProductCarStopState::StateUpdate(float mul, float speed)
{
    // `Drive` also runs while the stop is being worked; `curDis` then passes `maxDis`, so the end
    // stays reached.
    if (HasStartFind || !Drive(mul, speed))
        return;
    if (unit.Process < 1) {
        unit.Process += Time::Delta() * mul / StatTime;
        return;
    }
    // Both are set before the business, because `DoBusiness` can change the state before it
    // returns: the next stop must find `Process` at 0, and `GoToFloor::StateEnd` reads the flag.
    unit.Process = 0;
    HasStartFind = true;
    DoBusiness();
}

GoToFloor::GoToFloor(ProductCarInfo& forklift, const Path& path, FloorInfo* floor)
    : ProductCarStopState(forklift, path, ToFloor)
{
    unit.Goal = floor;
}

void GoToFloor::DoBusiness()
{
    FloorInfo& floor = *unit.Goal;
    floor.Lock = false;
    // With room for 10, a floor holding 7 gives 7 and one holding 25 gives 10. An empty floor
    // gives 0, and the forklift still makes its delivery trip.
    unit.CarryNum = std::max(0, std::min(floor.Store, unit.MaxCarryNum()));
    floor.translateAllStore(unit.CarryNum);

    AstarMgr& paths = AstarMgr::Instance();
    if (OrderInfo& order = unit.factoryInfo.orderInfo; order.InOrder()) {
        // The side chosen here stays with the load: the slot is borrowed from it and given back to
        // it, and `AddProcess` books the pieces there.
        const bool isLeft = order.orderSideCtrl.CallForSice(unit.CarryNum);
        Deliver<GoToOrderLeft>(unit, unit.isFocusFactory() ? &paths.OrderPos(isLeft).RandomGet() : nullptr, isLeft);
    } else if (unit.isFocusFactory()) {
        const auto [slot, isLeft] = paths.GetCarPos(unit.factoryInfo);
        Deliver<GoToBigCar>(unit, slot, isLeft);
    } else {
        Deliver<GoToBigCar>(unit, nullptr, /*isLeft=*/true);
    }
}

// After the business the lock is already open and is left alone, since the floor may have been
// reserved again by then.
void GoToFloor::StateEnd()
{
    // A path asked for before a world change can still divert the forklift; its floor must not stay reserved.
    if (!HasStartFind)
        unit.Goal->Lock = false;
}

ProductCarDeliveryState::ProductCarDeliveryState(ProductCarInfo& forklift, const Path& path, float DefauldTime,
                                                 const SceneObject* slot, bool isLeft)
    : ProductCarStopState(forklift, path, DefauldTime), isLeft(isLeft), slot(slot)
{
}

void ProductCarDeliveryState::GetGold()
{
    const FactoryInfo& factory = unit.factoryInfo;
    const float price = factory.SinglePrice() * static_cast<float>(unit.CarryNum);
    // The income is booked in or out of focus; only the message depends on it, and it carries the
    // sum `AddIncome` returned.
    const double paid = ProductIncomeMgr::Instance().AddIncome(price, factory.FactoryID);
    if (unit.isFocusFactory())
        Send::SendMsg(SendType::CarEarnCoin, factory.FactoryID, unit, paid);
}

void ProductCarDeliveryState::Leave(FloorInfo* next)
{
    std::optional<ForkliftLeg> leg;
    // A search needs the slot as its starting point, so without one the change of state comes at
    // once.
    if (slot && unit.isFocusFactory())
        leg = next ? ForkliftLeg::SlotToFloor(slot->Position(), next->GetFloorIndex())
                   : ForkliftLeg::SlotToSpot(slot->Position(), unit.CarIndex);
    if (next)
        SetOff<GoToFloor>(unit, leg, next);
    else
        SetOff<GotoOriPos>(unit, leg);
}

GoToBigCar::GoToBigCar(ProductCarInfo& forklift, const Path& path, const SceneObject* slot, bool isLeft)
    : ProductCarDeliveryState(forklift, path, ToBigCar, slot, isLeft)
{
}

void GoToBigCar::DoBusiness()
{
    unit.factoryInfo.bigCarInfo.AddStore(unit.Goal->GetFloorIndex(), unit.CarryNum, isLeft);
    FloorInfo* next = unit.factoryInfo.GetMaxStoreFloorInfo();
    GetGold();
    // `Leave` still reads the slot's position after this, so the object must outlive its loan.
    if (unit.isFocusFactory())
        AstarMgr::Instance().GiveBackBigCarPos(slot);
    Leave(next);
}

GoToOrderLeft::GoToOrderLeft(ProductCarInfo& forklift, const Path& path, const SceneObject* slot, bool isLeft)
    : ProductCarDeliveryState(forklift, path, ToOrderDock, slot, isLeft)
{
}

void GoToOrderLeft::DoBusiness()
{
    // The whole load is paid for, even if the order needs fewer pieces or has ended on the way.
    GetGold();
    unit.factoryInfo.orderInfo.AddProcess(unit.CarryNum, isLeft);
    Leave(unit.factoryInfo.GetMaxStoreFloorInfo());
}

void GoToOrderLeft::StateEnd()
{
    // Given back on leaving the state, so the place at the dock stays taken while the next path is
    // searched.
    if (unit.isFocusFactory())
        AstarMgr::Instance().OrderPos(isLeft).GiveBack(slot);
}

GotoOriPos::GotoOriPos(ProductCarInfo& forklift, const Path& path) : ProductCarLegState(forklift, path, ToSpot) {}

void GotoOriPos::StateUpdate(float mul, float speed)
{
    if (Drive(mul, speed))
        unit.SetData<ProductCarWaiting>();
}

} // namespace tide
