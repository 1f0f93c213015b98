// The windows and camera moves that the reward managers ask for. app/Wiring.cpp connects these.
#pragma once

#include "engine/core/Singleton.h"

#include <functional>

namespace tide {

enum class MissionPlace;

struct ScreenHooks : Singleton<ScreenHooks> {
    std::function<void()> openSignWindow = [] {};
    /// Shows `OfflineMgr::Uncollected`. After a second absence it is called again with the window still open.
    std::function<void()> openOfflineWindow = [] {};
    /// Takes the player to where a mission can be worked on.
    std::function<void(MissionPlace)> goToMissionPlace = [](auto) {};
};

} // namespace tide
