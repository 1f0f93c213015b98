// The four kinds of leg that a forklift drives on screen, each shaped so that it leaves and arrives square to its
// stops.
#pragma once

#include "engine/animation/Spline.h"

#include <functional>

namespace tide {

struct ForkliftLeg {
    using Path = std::vector<SplinePoint>;

    static ForkliftLeg SpotToFloor(int spotIndex, int floorIndex);
    static ForkliftLeg FloorToSlot(int floorIndex, Vec3 slot);
    static ForkliftLeg SlotToFloor(Vec3 slot, int floorIndex);
    static ForkliftLeg SlotToSpot(Vec3 slot, int spotIndex);

    /// Asks the path service and answers in a later frame. Where there is no way round, the leg runs straight.
    void Search(std::function<void(const Path&)> onFound) const;

    Vec3 from;
    Vec3 to;
    std::function<void(Path&)> shapeEnds;
};

} // namespace tide
