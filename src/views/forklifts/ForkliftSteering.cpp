#include "views/forklifts/ForkliftSteering.h"

#include "engine/animation/Ease.h"
#include "engine/animation/Spline.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace tide {
namespace {

// In units of path, counted from where the forklift stands still.
constexpr float BackStraight = 0.8f, BackOutEnd = 6.5f;
constexpr float ParkStraight = 4, ParkStart = 11;
constexpr float SwerveFade = 6;

constexpr float Clearance = 5.5f; // between the middles of two that pass
constexpr float LookAhead = 14;
constexpr float MostSwerve = 4.5f;

// Per second.
constexpr float SwerveRate = 5, ReturnRate = 1.2f;
constexpr float TurnRate = 14; // the lag irons out the kinks of a searched path

float SmoothShare(float value, float from, float to)
{
    return Eased(Ease::InOutSine, Clamp01((value - from) / (to - from)));
}

/// The share of the remaining way that is covered in this frame.
float Approach(float rate)
{
    return 1 - std::exp(-rate * Time::Delta());
}

} // namespace

void ForkliftSteering::Depart(const SceneObject& model)
{
    hasDeparted = true;
    departurePosition = model.Position();
    departureHeading = model.Rotation();
    swerve = Vec3(0);
}

void ForkliftSteering::GiveWay(const SceneObject& model, Vec3 other)
{
    const Vec3 apart = model.Position() - other;
    const float distance = glm::length(apart);
    if (distance > LookAhead)
        return;
    const Vec3 right = model.Right();
    const float beside = glm::dot(apart, right);
    const float tooClose = std::max(Clearance - std::abs(beside), 0.f) * SmoothShare(distance, LookAhead, Clearance);
    swerve += right * std::copysign(tooClose, beside) * Approach(SwerveRate);
}

void ForkliftSteering::Follow(SceneObject& model, const Spline& path, float distance, const SceneObject* parkingSpot)
{
    const float driven = std::min(distance, path.Length());
    const float left = path.Length() - driven;
    const SplineSample place = path.AtDistance(driven);
    Vec3 position = place.position;
    Quat heading = place.Rotation();

    // Each swing runs between two fixed headings, as half a turn towards a moving one could change sides on the way.
    if (hasDeparted && driven < BackOutEnd && left > 0) {
        position += (departurePosition - path.AtDistance(0).position) * (1 - driven / BackOutEnd);
        heading = Slerp(departureHeading, path.AtDistance(BackOutEnd).Rotation(),
                        SmoothShare(driven, BackStraight, BackOutEnd));
    } else if (parkingSpot && left < ParkStart) {
        heading = Slerp(path.AtDistance(path.Length() - ParkStart).Rotation(), parkingSpot->Rotation(),
                        SmoothShare(left, ParkStart, ParkStraight));
    }

    swerve = Normalised(swerve) * std::min(glm::length(swerve), MostSwerve) * (1 - Approach(ReturnRate));
    position += swerve * SmoothShare(std::min(driven, left), 0, SwerveFade);
    model.SetPose(position, Slerp(model.Rotation(), heading, Approach(TurnRate)));
}

} // namespace tide
