// The curves that shape a tween or the way from one keyframe to the next.
#pragma once

#include <optional>
#include <string_view>

namespace tide {

enum class Ease : unsigned char {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutSine,
    InBack,  // draws back before it starts
    OutBack, // overshoots and settles
    OutBounce,
    OutElastic,
    Step, // stays at the start and jumps at the end
};

/// Maps time (0 to 1) to progress, which is exactly 0 and 1 at the ends.
float Eased(Ease ease, float t);

/// The ease that templates call `name`.
std::optional<Ease> EaseNamed(std::string_view name);

} // namespace tide
