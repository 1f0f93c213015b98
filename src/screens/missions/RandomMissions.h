// The missions that fill a slot when the table has none for it.
#pragma once

#include "framework/Enums.h"

#include <span>

namespace tide::RandomMissions {

struct Goal {
    MissionType type;
    double target;
    int diamonds;
};

/// A mission of none of the types `taken`, of which there are at most three.
Goal Draw(std::span<const MissionType> taken);

bool Includes(MissionType type);
/// A sprite of the atlas "UI"; empty for a type that is never drawn.
std::string_view Icon(MissionType type);

} // namespace tide::RandomMissions
