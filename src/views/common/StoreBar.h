// The colours of the bar above a collector or a lift.
#pragma once

#include "engine/core/Colour.h"

namespace tide::StoreBar {

constexpr Colour FullColor = Colour::Hex(0xFF7D00);
constexpr Colour GreenColor = Colour::Hex(0x00FF15);

constexpr Colour ColourAt(float fill)
{
    return fill >= 1 ? FullColor : GreenColor;
}

} // namespace tide::StoreBar
