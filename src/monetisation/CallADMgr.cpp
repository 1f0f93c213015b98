/*
 * Opens the speed-up offers in rounds and steps each through its factors. An offer left alone
 * shows x4 for 20 seconds and x2 for 20 more, then stays closed until the 90-second round ends.
 */
#include "monetisation/CallADMgr.h"

#include "engine/core/Time.h"

namespace tide {

void ADAccelectinfo::Awake()
{
    if (AcceleratedMgr::Instance().inAcceleta(acceleratedType)) {
        timer = 0;
        return;
    }
    timer = MaxTime;
    mul = FirstMul;
}

void ADAccelectinfo::Update()
{
    // A tapped offer stops here with its timer at 0, so it never moves on to x2.
    if (!IsOpen())
        return;
    timer -= Time::Delta();
    if (timer <= 0 && mul == FirstMul) {
        timer = MaxTime;
        mul = SecondMul;
    }
}

ADType ADAccelectinfo::Placement() const
{
    switch (acceleratedType) {
    case AcceleratedType::GarbageCar:
        return ADType::AcceleratGarbageCar;
    case AcceleratedType::ProductCar:
        return ADType::AcceleratForklift;
    case AcceleratedType::Collect:
        return ADType::AcceleratSalvageMachine;
    }
    return ADType::None;
}

void CallADMgr::Update()
{
    for (ADAccelectinfo& offer : offers)
        offer.Update();

    timer -= Time::Delta();
    if (timer > 0)
        return;
    timer = CycleTime;
    for (ADAccelectinfo& offer : offers)
        offer.Awake();
}

} // namespace tide
