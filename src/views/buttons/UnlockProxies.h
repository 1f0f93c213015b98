// The two ways in which buy buttons follow a level.
#pragma once

#include "views/buttons/BtnItem.h"

#include <deque>

namespace tide {

/// One button for each station, where the template puts it; only that of the next station shows. Floors, collectors.
class StationUnlockProxy {
public:
    /// The buttons are named `prefix` and a number from 1 to `count`.
    StationUnlockProxy(const SceneObject& groups, std::string_view prefix, int count);
    void Refresh(LVInfo& level);

private:
    std::deque<BtnItem> UnlockObj;
};

/// One button, which hovers over the place of whatever is bought next. Lifts, forklifts, trucks.
class PlaceUnlockProxy {
public:
    PlaceUnlockProxy(SceneObject& button, std::span<SceneObject* const> places, Vec3 offset)
        : UnlockObj(button), places(places), offset(offset)
    {
    }
    void Refresh(LVInfo& level);

private:
    BtnItem UnlockObj;
    std::span<SceneObject* const> places; // by level
    Vec3 offset;
};

} // namespace tide
