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
};

/// The shift of everything on the screen, nearest to `wanted`, that solves the problem; nothing when none does.
std::optional<Vec2> ClearShift(const FramingProblem& problem, Vec2 wanted);

/// The screen box of what an object and all below it draw. Nothing when it is hidden, draws nothing or is under no
/// canvas.
std::optional<Box> ShownScreenBox(const SceneObject& object);

} // namespace tide
