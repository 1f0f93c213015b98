// How any part of the game tells the missions what the player has done.
#pragma once

#include "framework/Enums.h"
#include "framework/bus/Send.h"

namespace tide {

/// In place of a world's key.
inline constexpr int WorldOnScreen = 0;

inline void ReportMission(MissionType type, double value, int worldID = WorldOnScreen)
{
    Send::SendMsg(SendType::MissionValueAdd, type, value, worldID);
}

} // namespace tide
