// The part of the window that the game fills. A window of a shape that no phone or tablet has gets bars.
#pragma once

#include "engine/core/Math.h"

namespace tide {

struct Viewport {
    static constexpr float Widest = 3.f / 4;     // width over height
    static constexpr float Narrowest = 9.f / 22; // likewise

    glm::ivec2 window{1}; // pixels
    glm::ivec2 frame{1};  // pixels, centred in the window

    static Viewport Fit(glm::ivec2 window)
    {
        const glm::ivec2 largest(window.y * Widest, window.x / Narrowest);
        return {window, glm::max(glm::min(window, largest), 1)};
    }

    /// From fractions of the window, counted from its top left, to the game's pixels from the frame's bottom left.
    Vec2 ScreenPoint(Vec2 fraction) const
    {
        return Vec2(fraction.x, 1 - fraction.y) * Vec2(window) - Vec2((window - frame) / 2);
    }

    bool Contains(Vec2 point) const { return point == glm::clamp(point, Vec2(0), Vec2(frame)); }
};

} // namespace tide
