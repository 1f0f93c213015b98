/*
 * Runs a truck's round as a chain of states, each of which starts the next through SetData. The
 * driving states share CarDriveState's step and differ in when they wait and what they do on
 * arrival; filling and unloading use curDis as a clock instead. Trucks hold each other up through
 * the fleet: by distance on the loop and the waiting lane, and by number at a collector and at the
 * unloading machine.
 */
#include "simulation/trucks/CarStates.h"

#include "engine/core/Time.h"
#include "simulation/common/ModelNumbers.h"
#include "simulation/factory/FactoryInfo.h"
#include "simulation/routes/LineMgr.h"

#include <algorithm>

namespace tide {
namespace {

Line& RoutesOf(const CarInfo& truck)
{
    return LineMgr::Instance().GetLine(truck.factoryInfo.FactoryID);
}

std::size_t RouteNumber(const SeaGarbageCollectInfo& collector, bool isRightHand)
{
    // Each collector has two routes, the right-hand one second: index 3 gives 6 and 7.
    return static_cast<std::size_t>(2 * collector.index + (isRightHand ? 1 : 0));
}

} // namespace

CarDriveState::CarDriveState(CarInfo& truck, MoveHelp& route) : CarState(truck)
{
    truck.Spline = &route;
    truck.maxDis = route.Lenght;
}

void CarDriveState::StateUpdate(float mul, float speed)
{
    if (!MustWait() && TimeIsUp(unit.curDis, unit.maxDis, Time::Delta() * mul * speed))
        Arrive();
}

bool CarDriveState::IsCloseBehindAnother() const
{
    const CarInfosCTR& fleet = unit.carInfosCTR;
    return std::ranges::any_of(fleet.carInfos, [&](const CarInfo& other) {
        const float lead = other.curDis - unit.curDis;
        // A lead above zero leaves out the truck itself and any at the same distance, which would
        // otherwise block each other for good.
        return other.State() == unit.State() && lead > 0 && lead < fleet.initGap;
    });
}

Recycle::Recycle(CarInfo& truck) : CarDriveState(truck, RoutesOf(truck).CycleLine) {}

void Recycle::Arrive()
{
    // Without a calling collector the truck stays at the end of the loop and asks again on the
    // next update.
    if (SeaGarbageCollectInfo* collector = unit.factoryInfo.collectInfoCTR.GetHas_FistFull())
        unit.SetData<GoCollectInfo>(*collector, collector->CallFor());
}

GoCollectInfo::GoCollectInfo(CarInfo& truck, SeaGarbageCollectInfo& collector, bool isRightHand)
    : CarDriveState(truck, RoutesOf(truck).GoCollectLines.at(RouteNumber(collector, isRightHand))),
      collector(collector), isRightHand(isRightHand)
{
}

void GoCollectInfo::Arrive()
{
    unit.SetData<CallGarbage>(collector, isRightHand);
}

void CallGarbage::StateStart()
{
    for (int cube = 0; cube < GarbageViewNum; ++cube)
        unit.GarBageViewIndex.push_back(ModelNumbers::GetWasCubeIndex());
    collector.StartFillCar(isRightHand);
    unit.CarryNum = 0;
}

void CallGarbage::StateUpdate(float mul, float /*speed*/)
{
    const float step = Time::Delta() * mul;
    // Once the time is up the scoops end, but on a crowded lane the truck keeps its place at the
    // collector.
    if (!TimeIsUp(unit.curDis, OverTime, step)) {
        Scoop(step);
    } else if (!LaneIsCrowded()) {
        collector.OverFillCar(isRightHand);
        unit.SetData<OutCollectInfo>(collector, isRightHand);
    }
}

void CallGarbage::StateEnd()
{
    collector.OverCallStore(isRightHand);
}

void CallGarbage::Scoop(float seconds)
{
    timer += seconds;
    if (timer > PerFillCD) {
        unit.CarryNum += collector.CallStore();
        // Keeps the remainder, so that scoops don't drift with the frame rate: a timer of 1.2 goes
        // on from 0.083.
        timer -= PerFillCD;
    }
}

bool CallGarbage::LaneIsCrowded() const
{
    constexpr int MostAhead = 3;
    const CarInfosCTR& fleet = unit.carInfosCTR;
    // With three trucks ahead this one may still leave; a fourth makes it wait.
    return fleet.CountInState(Inqueue::Id) + fleet.CountInState(OutCollectInfo::Id) > MostAhead;
}

OutCollectInfo::OutCollectInfo(CarInfo& truck, const SeaGarbageCollectInfo& collector, bool isRightHand)
    : CarDriveState(truck, RoutesOf(truck).OutCollectLines.at(RouteNumber(collector, isRightHand)))
{
}

void OutCollectInfo::Arrive()
{
    unit.SetData<Inqueue>();
}

Inqueue::Inqueue(CarInfo& truck) : CarDriveState(truck, RoutesOf(truck).InqueueLine) {}

bool Inqueue::MustWait() const
{
    const CarInfosCTR& fleet = unit.carInfosCTR;
    // Within a gap of the lane's end this truck is next, and it waits there until nobody is
    // unloading.
    const bool isNext = unit.maxDis - unit.curDis < fleet.initGap;
    return IsCloseBehindAnother() || (isNext && fleet.CountInState(UploadInfo::Id) > 0);
}

void Inqueue::Arrive()
{
    unit.SetData<UploadInfo>();
}

void UploadInfo::StateUpdate(float mul, float /*speed*/)
{
    // Tested before the clock moves on, so that a long step cannot skip the load: after a jump
    // from 5 to 11 seconds, the next update tips it and only then sends the truck back.
    if (!hasUpload && unit.curDis > InPoolTime) {
        unit.factoryInfo.wasterPoolInfo.AddStore(static_cast<float>(unit.CarryNum));
        unit.CarryNum = 0;
        hasUpload = true;
    }
    if (TimeIsUp(unit.curDis, AllTime, Time::Delta() * mul))
        unit.SetData<Recycle>();
}

} // namespace tide
