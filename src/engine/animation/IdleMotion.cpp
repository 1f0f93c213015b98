/*
 * Moves objects frame by frame from a few settings of their tags. Spin adds a small turn to
 * whatever rotation it finds, while Sway derives its swing from a phase and Follow its place from
 * a distance. Those two counters wrap round, so they stay small however long the motion runs.
 */
#include "engine/animation/IdleMotion.h"

#include "engine/animation/Effects.h"
#include "engine/animation/RoundedRoute.h"
#include "engine/core/Time.h"
#include "engine/templates/Element.h"

#include <glm/ext/quaternion_geometric.hpp>

namespace tide {
namespace {

float FrameTime(bool unscaled)
{
    return unscaled ? Time::UnscaledDelta() : Time::Delta();
}

} // namespace

void Spin::Read(const Element& element)
{
    const Vec3 rates = element.Vector3("speed");
    // Rates of 3 0 4 become 5 degrees per second about (0.6, 0, 0.8). With no rates the axis
    // cannot be had by division, so it falls back to Up.
    speed = glm::length(rates);
    axis = speed > 0 ? rates / speed : Axis::Up;
    unscaled = element.Bool("unscaled");
}

void Spin::OnUpdate()
{
    // Multiplying on the right turns about the object's own axis. Without normalising, rounding
    // errors would add up over the frames.
    Object().SetLocalRotation(glm::normalize(Object().LocalRotation() * AngleAxis(speed * FrameTime(unscaled), axis)));
}

void Sway::Read(const Element& element)
{
    move = element.Vector3("move", move);
    turn = element.Vector3("turn", turn);
    growth = element.Vector3("scale", growth);
    period = element.Float("period", period);
    if (period <= 0)
        element.Fail("the period must be above zero");
    randomPhase = element.Text("phase", "") == "random";
    phase = randomPhase ? 0 : element.Float("phase", 0);
    hop = element.Bool("hop");
    unscaled = element.Bool("unscaled");
}

void Sway::OnCreate()
{
    if (!pose) // a copy made in mid-swing has its original's
        pose.emplace(Object());
    if (randomPhase)
        phase = Effects::Instance().chance.Value();
}

void Sway::OnUpdate()
{
    phase = glm::fract(phase + FrameTime(unscaled) / period);
    // A hop takes half a wave per period and so never goes below zero: at phase 0.75 it is at
    // 0.71, where a plain swing is at -1.
    const float swing = std::sin(phase * (hop ? Pi : 2 * Pi));
    if (move != Vec3(0))
        pose->Move(Object(), move * swing);
    if (turn != Vec3(0)) // a quarter period behind, as a boat leans most on the flank of a wave
        pose->Turn(Object(), turn * (hop || move == Vec3(0) ? swing : std::cos(phase * 2 * Pi)));
    if (growth != Vec3(0))
        pose->Grow(Object(), growth * swing);
}

void Follow::Read(const Element& element)
{
    route = std::make_shared<const Spline>(ReadRoute(element));
    speed = element.Float("speed", speed);
    // The pause is counted as distance: a route of 40 at speed 10 with a pause of 2 seconds gives
    // a lap of 60.
    lap = route->Length() + speed * element.Float("pause", 0);
    if (speed <= 0 || lap <= 0)
        element.Fail("the speed and the route's length must be above zero");
    distance = element.Float("start", 0) * route->Length();
    facesAhead = element.Bool("face", true);
}

void Follow::OnUpdate()
{
    distance = std::fmod(distance + speed * Time::Delta(), lap);
    Place();
}

void Follow::Place() const
{
    const SplineSample sample = route->AtDistance(distance);
    Object().SetLocalPosition(sample.position);
    if (facesAhead)
        Object().SetLocalRotation(sample.Rotation());
}

} // namespace tide
