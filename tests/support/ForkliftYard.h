// A path grid with obstacles laid out like the factory's yard, for tests and benchmarks.
#pragma once

#include "engine/navigation/PathGrid.h"

namespace tide {

inline PathGrid ForkliftYard(float clearance = 2)
{
    PathGrid yard({64, 39}, {248, 104}, 1);
    const auto block = [&](Vec2 min, Vec2 max) { yard.Block(min - clearance, max + clearance); };
    for (float x = 106; x <= 210; x += 26) {
        block({x - 11.5f, 99}, {x + 11.5f, 131});
        block({x - 4.5f, 89}, {x + 4.5f, 97});
    }
    block({64, 39}, {148, 61});
    block({194, 39}, {248, 61});
    return yard;
}

} // namespace tide
