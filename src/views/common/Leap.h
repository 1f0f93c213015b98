// The arc on which things are thrown from one place to another.
#pragma once

#include "engine/core/Math.h"

namespace tide {

/// The point reached after `share` of the flight, from 0 to 1. A longer throw goes higher.
inline Vec3 Leap(Vec3 from, Vec3 to, float share)
{
    constexpr float ArcHeight = 0.4f; // share of the distance
    share = Clamp01(share);
    return Lerp(from, to, share) + Axis::Up * (ArcHeight * glm::distance(from, to) * 4 * share * (1 - share));
}

} // namespace tide
