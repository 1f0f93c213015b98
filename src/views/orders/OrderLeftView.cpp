/*
 * Drives the dock's crane between the piles and the ship. StartState picks the clip, and for
 * PackMove the goal, when the model changes state. The two moving states last until MoveTowards
 * arrives and Update reports it to the model. The container's colour is copied from the pile at
 * the grab and passed to ShipView when the crane lets go.
 */
#include "views/orders/OrderLeftView.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/geometry/MeshRenderer.h"
#include "simulation/factory/FactoryMgr.h"
#include "views/common/ModelParts.h"
#include "views/orders/ContainerPaint.h"
#include "views/orders/OrderView.h"

namespace tide {
namespace {

constexpr float Speed = 30; // units per second
constexpr float AnimationSpeed = 1.5f;
// The clip "M06_working" picks a container up until the first of these shares, and sets it down from the second.
constexpr float GrabEnd = 0.4f, PackStart = 0.5f;

} // namespace

OrderLeftView::OrderLeftView(SceneObject& dock, OrderLeftInfo& crane)
    : shipView(dock, crane), orderLeftInfo(crane), machine06(dock.At("machine06")),
      animator(FirstIn<Animator>(machine06)), leftPos(dock.At("LeftPos")), rightPos(dock.At("RightPos")),
      leftPile(dock.At<MeshRenderer>("Prop_Container_2")), rightPile(dock.At<MeshRenderer>("Prop_Container_1")),
      load(Descendant(machine06, "load").Require<MeshRenderer>()), preState(crane.State())
{
    machine06.SetActive(true);
    // A crane created in mid-carry has no grab to copy a colour from, so it starts with the one
    // for the ship's count.
    load.tint = ContainerPaint(crane.HasBox());
    animator.speed = AnimationSpeed;
    // The time already spent puts the clip at the right place: halfway through GrabTime it starts
    // at 0.2.
    StartState(preState, crane.curTime);
}

void OrderLeftView::Update()
{
    shipView.Update();
    const OrderLeftStateEnum state = orderLeftInfo.State();
    // The exchange records the new state at once. Movement waits for the next frame, so goalpos is
    // set before PackMove uses it.
    if (state != std::exchange(preState, state))
        StartState(state, 0);
    else if (state == OrderLeftStateEnum::GrabMove &&
             MoveTowards((orderLeftInfo.isLeft ? leftPos : rightPos).Position()))
        orderLeftInfo.CalltoPackMove();
    else if (state == OrderLeftStateEnum::PackMove && MoveTowards(goalpos))
        orderLeftInfo.CalltoInAnim();
}

void OrderLeftView::StartState(OrderLeftStateEnum state, float elapsed)
{
    if (state == OrderLeftStateEnum::Grab) {
        // If the pile is already hidden, the load keeps the colour it had.
        if (const MeshRenderer& pile = orderLeftInfo.isLeft ? leftPile : rightPile; pile.Object().IsActive())
            load.tint = pile.tint;
        animator.Play("M06_working", 0, Lerp(0.f, GrabEnd, elapsed / OrderLeftInfo::GrabTime));
    } else if (state == OrderLeftStateEnum::PackMove) {
        animator.Play("M06_Grab");
        // Only x is replaced, so the crane travels along one axis.
        goalpos = machine06.Position();
        goalpos.x = shipView.GetPos(orderLeftInfo.HasBox()).x;
    } else if (state == OrderLeftStateEnum::PackToShip) {
        animator.Play("M06_working", 0, Lerp(PackStart, 1.f, elapsed / OrderLeftInfo::PackTime));
    }
}

bool OrderLeftView::MoveTowards(Vec3 goal)
{
    const FactoryMgr& factories = FactoryMgr::Instance();
    const float step = Speed * (factories.BoostOpen ? factories.BoostMul : 1) * Time::Delta();
    const Vec3 way = goal - machine06.Position();
    // At 0.02 seconds a frame the unboosted step is 0.6 units, so with 0.5 left it lands on the
    // goal instead of passing it. A distance of zero also counts as arrival and never reaches
    // Normalised.
    const bool arrives = glm::length(way) <= step;
    machine06.SetPosition(arrives ? goal : machine06.Position() + Normalised(way) * step);
    return arrives;
}

void OrderLeftView::ReadyOutView(const OrderView& dockView)
{
    shipView.TakeUp(dockView.PileCount());
    animator.Play("M06_idle");
}

void OrderLeftView::OnDisGrab()
{
    shipView.PlusBox(load.tint);
}

void OrderLeftView::GiveUp()
{
    animator.Play("M06_idle");
    shipView.ClearBox();
}

} // namespace tide
