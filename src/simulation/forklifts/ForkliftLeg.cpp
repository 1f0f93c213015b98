/*
 * Turns a pair of stops into a smooth driving path for a forklift. Each factory function picks the
 * two search points and a closure that bends the ends of the found path; Search runs the query,
 * applies the closure and hands over the result. The closures hold copies of all they need, so a
 * leg may be gone by the time the answer comes.
 */
#include "simulation/forklifts/ForkliftLeg.h"

#include "simulation/routes/AstarMgr.h"
#include "simulation/routes/PosMgr.h"

#include <array>

namespace tide {
namespace {

constexpr float HandleLength = 3;

/// A control point that is passed in the direction `heading`.
SplinePoint Passing(Vec3 position, Vec3 heading, float handleLength = HandleLength)
{
    // The handle lies behind the point, opposite to the heading, so that the curve runs through
    // the point along the heading. A longer handle makes a wider bend.
    return SplinePoint::Smooth(position, position - handleLength * heading);
}

// Keeps the point where it is and replaces only its handles.
void Aim(SplinePoint& point, Vec3 heading, float handleLength = HandleLength)
{
    point = Passing(point.position, heading, handleLength);
}

struct Spot {
    explicit Spot(int index)
    {
        constexpr float LeadOutLength = 10;
        const SceneObject& anchor = *PosMgr::Instance().packCarPos.CarPos.at(index);
        position = anchor.Position();
        forward = anchor.Forward();
        leadOut = anchor.ToWorld({0, 0, LeadOutLength});
    }

    Vec3 position;
    Vec3 forward;
    Vec3 leadOut; // searches begin and end here, clear of the neighbours
};

Vec3 FloorPoint(int floorIndex)
{
    return AstarMgr::Instance().FloorPos.at(floorIndex);
}

/// The first two floors are approached from the west, the others from the south.
Vec3 FloorHeading(int floorIndex)
{
    return floorIndex < 2 ? Axis::Right : Axis::Forward;
}

} // namespace

ForkliftLeg ForkliftLeg::SpotToFloor(int spotIndex, int floorIndex)
{
    const Spot spot(spotIndex);
    return {spot.leadOut, FloorPoint(floorIndex), [=](Path& path) {
                Aim(path.back(), FloorHeading(floorIndex));
                Aim(path.front(), spot.forward);
                // Inserted last, because front() must still be the lead-out point when it is aimed
                // above. The path then runs spot, lead-out, route, floor.
                path.insert(path.begin(), Passing(spot.position, spot.forward));
            }};
}

ForkliftLeg ForkliftLeg::FloorToSlot(int floorIndex, Vec3 slot)
{
    return {FloorPoint(floorIndex), slot, [away = -FloorHeading(floorIndex)](Path& path) {
                constexpr float StepBack = 2;
                // Moves only the start of the finished path, 2 units back from the floor; the
                // search itself still begins at the floor point.
                path.front() = Passing(path.front().position + StepBack * away, away);
                Aim(path.back(), -Axis::Forward);
            }};
}

ForkliftLeg ForkliftLeg::SlotToFloor(Vec3 slot, int floorIndex)
{
    return {slot, FloorPoint(floorIndex), [=](Path& path) { Aim(path.back(), FloorHeading(floorIndex)); }};
}

ForkliftLeg ForkliftLeg::SlotToSpot(Vec3 slot, int spotIndex)
{
    const Spot spot(spotIndex);
    return {slot, spot.leadOut, [=](Path& path) {
                constexpr float WideTurn = 9;
                // The forklift enters against the spot's forward direction, the reverse of how
                // SpotToFloor leaves. This must aim the lead-out point before the spot is appended
                // and becomes back().
                Aim(path.back(), -spot.forward, WideTurn);
                path.push_back(Passing(spot.position, -spot.forward));
            }};
}

void ForkliftLeg::Search(std::function<void(const Path&)> onFound) const
{
    const auto answer = [shape = shapeEnds, onFound = std::move(onFound)](std::span<const Vec3> points) {
        Path path = AstarMgr::GetPath(points);
        shape(path);
        onFound(path);
    };
    // The fallback sends the two bare ends through the same answer, so a straight leg is shaped
    // like a found one and onFound needs no special case.
    AstarMgr::Instance().FinPath_AddDelay(from, to, answer, [answer, ends = std::array{from, to}] { answer(ends); });
}

} // namespace tide
