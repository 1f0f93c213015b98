// Where to aim the camera so that the signs standing in the scene are not hidden under the bars that the interface
// lays over the edges of the screen. All boxes are in screen pixels from the bottom left.
#pragma once

#include "engine/ui/Box.h"

#include <optional>
#include <span>

namespace tide {

class SceneObject;

struct FramingProblem {
    Box screen;
    std::span<const Box> bars;
    /// What the camera frames, which must end up whole on the screen and clear of every bar.
    std::optional<Box> framed;
    /// What else stands in the scene: each must end up clear of every bar, or off the screen.
    std::span<const Box> others;
    /// Whether each of the others must also end up whole on the screen, inside the margin, where it is not wholly off
    /// it: the part of a sign that an edge leaves can read as another sign.
    bool othersWhole = false;
    /// What covers the screen in front of the signs, such as a window: what is framed keeps clear of it, the others
    /// may go under it.
    std::span<const Box> covers;
    float margin = 0; ///< pixels kept between a sign and a bar or the screen's edge
    /// The corners, in order, of the convex outline that the shift must keep within, as where the camera may rest
    /// bounds it; none: any shift.
    std::span<const Vec2> within;
};

/// The shift of everything on the screen, nearest to `wanted`, that solves the problem; nothing when none does.
std::optional<Vec2> ClearShift(const FramingProblem& problem, Vec2 wanted);

/// A shift of everything on the screen as it stands now, at a zoom that shows `scale` times as much as now.
struct ZoomedShift {
    Vec2 shift;
    float scale = 1;
};

/// The shift nearest to `wanted` that leaves every other sign whole on the screen or wholly off it: at the present
/// zoom, or else at the first of the wider ones, given by how many times as much as now they show. Where some sign
/// can only be cut by an edge, only clear of the bars at the present zoom. The problem says nothing of whole signs.
std::optional<ZoomedShift> ShiftToRest(const FramingProblem& problem, Vec2 wanted,
                                       std::span<const float> widerScales = {});

/// A station to hold on the screen, with the signs about it, as the screen stands now.
struct StationScene {
    Box screen;
    std::span<const Box> bars;
    Vec2 station;
    std::optional<Box> sign; ///< the station's own, kept in view with it where that can be
    std::span<const Box> others;
    /// What covers the screen, such as a window: the station keeps clear of it, and the signs under it need only be
    /// clear of the bars.
    std::span<const Box> covers;
    float margin = 0;
    std::optional<Vec2> wanted; ///< where on the screen the station is best held; else as near where it stands
};

/// Where on the screen, as it stands now, to hold a station, and how many times as much as now a zoom should show.
struct StationHold {
    Vec2 at;
    float scale = 1;
};

/// Where to hold the station so that it, with its sign where that can be, stands clear of the bars and every other
/// sign stands clear and whole or off the screen: at the present zoom, or else at the first of the wider ones, given
/// by how many times as much as now they show. Failing that, the signs only clear at the present zoom; at the least
/// the station with its sign; or else where it is wanted.
StationHold HoldStation(const StationScene& scene, std::span<const float> widerScales);

/// The screen box of what an object and all below it draw. Nothing when it is hidden, draws nothing or is under no
/// canvas.
std::optional<Box> ShownScreenBox(const SceneObject& object);

} // namespace tide
