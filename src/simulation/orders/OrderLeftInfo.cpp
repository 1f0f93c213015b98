/*
 * Drives the crane through a ring of states: Waiting, GrabMove, Grab, PackMove, PackToShip and
 * back to Waiting. Each state but Waiting runs on the shared `curTime`, which `ChangeState` sets
 * to zero, so the ring turns without a view, while the two `Callto` methods let a view start Grab
 * or PackToShip itself. Waiting and Grab reach the dock's two sides through the factory's order.
 */
#include "simulation/orders/OrderLeftInfo.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/bus/Send.h"
#include "simulation/factory/FactoryInfo.h"

namespace tide {
namespace {

/// Runs the crane's clock. Unlike a worker, the crane moves on in the very update in which its time passes.
bool RunPast(OrderLeftInfo& crane, float seconds, float mul)
{
    // `mul` stretches the frame time, so at 2 a state takes half as long. Time beyond the limit is
    // lost, as the next state counts from zero.
    crane.curTime += Time::Delta() * mul;
    return crane.curTime > seconds;
}

// The update is defined further down because it needs GrabMove, which in turn needs the states
// that lead back here.
class Waiting final : public OrderLeftState {
public:
    static constexpr auto Id = OrderLeftStateEnum::Waiting;
    using ActorState::ActorState;

    void StateUpdate(float mul) override;
};

class PackToShip final : public OrderLeftState {
public:
    static constexpr auto Id = OrderLeftStateEnum::PackToShip;
    using ActorState::ActorState;

    void StateUpdate(float mul) override
    {
        if (RunPast(unit, OrderLeftInfo::PackTime, mul))
            unit.ChangeState<Waiting>();
    }
    // Counted on leaving, so the ship gains its container only after the 5.33 seconds of packing.
    void StateEnd() override { unit.SetHasBox(unit.HasBox() + 1); }
};

/// The crane rolls along its rails.
template <OrderLeftStateEnum id, class Next>
class Roll final : public OrderLeftState {
public:
    static constexpr auto Id = id;
    using ActorState::ActorState;

    void StateUpdate(float mul) override
    {
        if (RunPast(unit, OrderLeftInfo::MoveTime, mul))
            unit.template ChangeState<Next>();
    }
};

using PackMove = Roll<OrderLeftStateEnum::PackMove, PackToShip>;

class Grab final : public OrderLeftState {
public:
    static constexpr auto Id = OrderLeftStateEnum::Grab;
    using ActorState::ActorState;

    void StateUpdate(float mul) override
    {
        const bool isOver = RunPast(unit, OrderLeftInfo::GrabTime, mul);
        // The side is emptied at 3.53 seconds and the state ends at 5.07, so forklifts can refill
        // the side in between. This stays ahead of the state change, which resets `curTime`: one
        // long update may pass both times.
        if (!hasSendMes && unit.curTime > OrderLeftInfo::PickUpTime) {
            hasSendMes = true;
            unit.factoryInfo.orderInfo.orderSideCtrl.MakeSiceOver(unit.isLeft);
            Send::SendMsg(SendType::OrderProcessChange);
        }
        if (isOver) {
            Log::Info("The crane of factory {} has its batch", unit.factoryInfo.FactoryID);
            unit.ChangeState<PackMove>();
        }
    }

private:
    bool hasSendMes = false;
};

using GrabMove = Roll<OrderLeftStateEnum::GrabMove, Grab>;

void Waiting::StateUpdate(float /*mul*/)
{
    const OrderSideCtrl& sides = unit.factoryInfo.orderInfo.orderSideCtrl;
    if (sides.LeftIsFull() || sides.RightIsFull()) {
        // If both sides are full, the left goes first. The choice holds for the whole trip, since
        // Grab empties the side named here.
        unit.isLeft = sides.LeftIsFull();
        unit.ChangeState<GrabMove>();
    }
}

} // namespace

OrderLeftInfo::OrderLeftInfo(FactoryInfo& factory)
    : factoryInfo(factory), hasBox(Format(Order_Left_Has_Box, factory.FactoryID), 0, SavedCounts)
{
    ChangeState<Waiting>();
}

void OrderLeftInfo::CalltoPackMove()
{
    // Despite the method's name this enters Grab; PackMove follows when Grab's time is over.
    ChangeState<Grab>();
}

void OrderLeftInfo::CalltoInAnim()
{
    ChangeState<PackToShip>();
}

void OrderLeftInfo::ReStart()
{
    ChangeState<Waiting>();
    SetHasBox(0); // afterwards, since leaving PackToShip counts a container
}

} // namespace tide
