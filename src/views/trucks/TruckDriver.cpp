#include "views/trucks/TruckDriver.h"

#include "engine/core/Time.h"
#include "simulation/routes/MoveHelp.h"
#include "views/scene/FactoryView.h"

#include <algorithm>
#include <utility>

namespace tide {
namespace {

constexpr float HalfLength = 8;
constexpr float QueueGap = 18;     // between the middles of two that wait
constexpr float CatchUpSpeed = 12; // units per second, on top of the truck's own
constexpr float MostHurry = 2;     // units of lag made up for each unit of the route that is left

Vec3 Nose(Vec3 position, Quat heading)
{
    return position + heading * Axis::Forward * HalfLength;
}

/// `other` is just ahead, and going the same way. No two can be so behind each other.
bool IsRightBehind(const SceneObject& model, const SceneObject& other)
{
    constexpr float DeadAhead = 0.75f, SameWay = 0.2f; // cosines
    const Vec3 apart = other.Position() - model.Position();
    return glm::length(apart) < QueueGap && glm::dot(Normalised(apart), model.Forward()) > DeadAhead &&
           glm::dot(other.Forward(), model.Forward()) > SameWay;
}

} // namespace

void TruckDriver::Drive(SceneObject& model, const CarInfo& truck, const FactoryView& scene)
{
    if (truck.Spline != route) {
        lastRoute = std::exchange(route, truck.Spline);
        shownAt = truck.curDis - lag;
    }

    lag = std::max(lag - CatchUpSpeed * Time::Delta(), 0.f);
    if (MustStop(model, PlaceAt(truck.curDis - lag), scene))
        lag = std::max(truck.curDis - shownAt, 0.f);

    // Neither the collector nor the tipper waits for a latecomer.
    using State = CarState::BaseStateEnum;
    if (truck.State() == State::GoCollectInfo || truck.State() == State::InQueue)
        lag = std::min(lag, MostHurry * std::max(route->Lenght - truck.curDis, 0.f));

    shownAt = truck.curDis - lag;
    const SplineSample place = PlaceAt(shownAt);
    model.SetPose(place.position, place.Rotation());
}

SplineSample TruckDriver::PlaceAt(float distance) const
{
    if (distance < 0 && lastRoute)
        return lastRoute->EvaluateByDistance(lastRoute->Lenght + distance);
    return route->EvaluateByDistance(distance);
}

bool TruckDriver::MustStop(const SceneObject& model, const SplineSample& next, const FactoryView& scene)
{
    // One that is already on the road does best to drive on.
    const BigCarViewCTR& bigTrucks = scene.bigCarViewCTR;
    if (bigTrucks.IsOnRoad(Nose(model.Position(), model.Rotation())) || bigTrucks.IsOnRoad(model.Position()))
        return false;
    if (bigTrucks.IsInTheWay(Nose(next.position, next.Rotation())))
        return true;
    return std::ranges::any_of(scene.garbageCarViewCTR.GarbageCarViews, [&](const GarbageCarView* other) {
        return other->driver.lag > 0 && other->ItemGo.Get() != &model && IsRightBehind(model, *other->ItemGo);
    });
}

} // namespace tide
