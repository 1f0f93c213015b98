// The progress of Global missions: the highest value ever reported, whether or not a mission asked for it then.
#pragma once

#include "framework/Enums.h"

namespace tide::MissionRecord {

/// Cards belong to the player, not to a world, so their record is the same in all.
constexpr bool IsSharedByWorlds(MissionType type)
{
    return type == MissionType::NewManager;
}

double Get(MissionType type, int worldID);
/// Keeps the value if it is a new record.
void Report(MissionType type, int worldID, double value);

} // namespace tide::MissionRecord
