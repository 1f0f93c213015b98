// Containers are modelled white and tinted, so that one keeps its colour from its pad, under the crane, to the ship.
#pragma once

#include "engine/core/Colour.h"

#include <array>

namespace tide {

/// The colour of the n-th container in a row; neighbours always differ.
constexpr Colour ContainerPaint(int n)
{
    constexpr std::array Paints{Colour::Hex(0x2F9BFF), Colour::Hex(0xFF5D73), Colour::Hex(0x3FCF5F),
                                Colour::Hex(0xFF9A2E), Colour::Hex(0xA468FF)};
    return Paints[static_cast<std::size_t>(n) % Paints.size()];
}

} // namespace tide
