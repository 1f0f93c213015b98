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
constexpr float SwerveFade = 10;
constexpr float BowPeak = 7, BowEnd = 26;

constexpr float BowWidth = 5;
constexpr float Clearance = 5.5f; // between the middles of two that pass
constexpr float LookAhead = 14;
constexpr float MostSwerve = 4.5f;

// Per second.
constexpr float SwerveRate = 3.5f, ReturnRate = 1;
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

/// A path that meets a stop from the side would cut across the stops next to it, so it is bowed out behind the stop.
Vec3 Bow(Vec3 stop, Quat facing, Vec3 pathNearStop, float distanceFromStop)
{
    const Vec3 forward = facing * Axis::Forward;
    const float sideways = 1 - std::abs(glm::dot(Normalised(pathNearStop - stop), forward));
    return -forward * BowWidth * sideways * SmoothShare(distanceFromStop, 0, BowPeak) *
           SmoothShare(distanceFromStop, BowEnd, BowPeak);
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
    Quat heading = Heading(path, driven);

    // Each swing runs between two fixed headings, as half a turn towards a moving one could change sides on the way.
    if (hasDeparted && driven < BackOutEnd && left > 0) {
        heading = Slerp(departureHeading, Heading(path, BackOutEnd), SmoothShare(driven, BackStraight, BackOutEnd));
    } else if (parkingSpot && left < ParkStart) {
        heading = Slerp(Heading(path, path.Length() - ParkStart), parkingSpot->Rotation(),
                        SmoothShare(left, ParkStart, ParkStraight));
    }

    swerve = Normalised(swerve) * std::min(glm::length(swerve), MostSwerve) * (1 - Approach(ReturnRate));
    const Vec3 position = Course(path, driven) + swerve * SmoothShare(std::min(driven, left), 0, SwerveFade);
    model.SetPose(position, Slerp(model.Rotation(), heading, Approach(TurnRate)));
}

Vec3 ForkliftSteering::Course(const Spline& path, float distance) const
{
    const float length = path.Length(), left = length - distance;
    Vec3 position = path.AtDistance(distance).position;
    if (hasDeparted && distance < BowEnd) {
        const Vec3 start = path.AtDistance(0).position;
        const Vec3 detour = (departurePosition - start) * Clamp01(1 - distance / BackOutEnd) +
                            Bow(start, departureHeading, path.AtDistance(BowPeak).position, distance);
        position += detour * Clamp01(left / BowPeak);
    }
    if (left < BowEnd) {
        const SplineSample end = path.AtDistance(length);
        position += Bow(end.position, end.Rotation(), path.AtDistance(length - BowPeak).position, left) *
                    Clamp01(distance / BowPeak);
    }
    return position;
}

Quat ForkliftSteering::Heading(const Spline& path, float distance) const
{
    constexpr float Step = 0.5f;
    if (distance + Step >= path.Length())
        return path.AtDistance(distance).Rotation();
    return LookRotation(Course(path, distance + Step) - Course(path, distance));
}

} // namespace tide
