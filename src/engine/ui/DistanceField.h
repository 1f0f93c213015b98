// Turns a large, sharp picture of a shape into a small one of the distance to its edge.
#pragma once

#include "engine/ui/Picture.h"

#include <span>

namespace tide {

/// `coverage` has `width` bytes to a row and `oversampling` pixels to a texel of the result, each way. The result
/// holds, in every channel, one half on the edge, one at `reach` texels inside and zero at `reach` texels outside.
Texels MakeDistanceField(std::span<const std::uint8_t> coverage, int width, int oversampling, float reach);

} // namespace tide
