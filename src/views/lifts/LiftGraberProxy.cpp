/*
 * Takes one piece of garbage through a claw's cycle. Animation events create it in the claw, throw
 * it and hand it to the store, while OnUpdate moves it through the air in between. GarbageType is
 * kept apart from the model, so a piece whose model was released in mid-air is still counted when
 * the landing event comes.
 */
#include "views/lifts/LiftGraberProxy.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "simulation/common/ModelNumbers.h"
#include "simulation/lifts/LiftMachineInfo.h"
#include "views/scene/ViewDistribeMgr.h"

namespace tide {

void LiftGraberProxy::CreatGarbage()
{
    if (garbage)
        return;
    const Vec3 inClaw(-3.86f, 4.69f, 2.25f);
    GarbageType = ModelNumbers::GetLiftGarbageIndex();
    garbage = ViewDistribeMgr::GetGarbage(GarbageType, &Object());
    garbage->SetLocalPosition(inClaw);
}

void LiftGraberProxy::ThrowGarbage()
{
    if (!garbage)
        return;
    inSimulate = true;
    InSimulateThrowTime = 0;
    // Off the claw, or its further swing would drag the piece along.
    garbage->SetParent(Object().Parent());
}

void LiftGraberProxy::AddGarbageToStroe()
{
    // Read before Clear sets it to 0. A claw that had no piece adds nothing.
    const int landed = GarbageType;
    Clear();
    if (!liftMachineInfo)
        Log::Error("liftMachineInfo == null");
    else if (landed > 0)
        liftMachineInfo->AddStore(landed);
}

void LiftGraberProxy::Clear()
{
    inSimulate = false;
    GarbageType = 0;
    garbage.Release();
}

void LiftGraberProxy::OnCreate()
{
    animator = &Object().Require<Animator>();
}

void LiftGraberProxy::OnUpdate()
{
    constexpr float ThrowSpeed = 6, FallSpeed = 4, Gravity = 10;
    if (!inSimulate)
        return;
    if (animator->speed == 0) {
        // The lift has stopped with the piece in the air. It is still owed, but must not fall on through the quay.
        inSimulate = false;
        garbage.Release();
        return;
    }
    InSimulateThrowTime += Time::Delta();
    // Sideways speed is constant while the fall gains speed: half a second after the throw it
    // drops at 4 + 10 * 0.5 = 9 units per second.
    const Vec3 velocity = Axis::Right * ThrowSpeed - Axis::Up * (FallSpeed + Gravity * InSimulateThrowTime);
    garbage->SetPosition(garbage->Position() + velocity * Time::Delta());
}

void LiftGraberProxy::OnAnimationEvent(std::string_view name)
{
    if (name == "CreatGarbage")
        CreatGarbage();
    else if (name == "ThrowGarbage")
        ThrowGarbage();
    else if (name == "AddGarbageToStroe")
        AddGarbageToStroe();
}

} // namespace tide
