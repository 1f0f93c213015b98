// The windows and camera moves that the reward managers ask for. app/Wiring.cpp connects these.
#pragma once

#include "engine/core/Singleton.h"

#include <functional>

namespace tide {

enum class MissionPlace;

struct ScreenHooks : Singleton<ScreenHooks> {
    std::function<void()> openSignWindow = [] {};
    /// Takes the player to where a mission can be worked on.
    std::function<void(MissionPlace)> goToMissionPlace = [](auto) {};
};

} // namespace tide
