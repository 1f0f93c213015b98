// All that the framework needs from the layers above it. app/Wiring.cpp connects these.
#pragma once

#include "engine/core/Singleton.h"
#include "framework/Enums.h"

#include <functional>

namespace tide {

struct FrameworkHooks : Singleton<FrameworkHooks> {
    /// The summed effect of the manager cards, as a fraction.
    std::function<float(int worldID, ManagerCardType, ManagerCardSkill)> skillEffect = [](auto...) { return 0.f; };

    /// Prepares the first-play guide and says whether it is to run.
    std::function<bool()> initGuide = [] { return false; };
    /// Entering the state Guide.
    std::function<void()> startGuide = [] {};
    /// Each frame of the state Guide: the current step.
    std::function<void()> updateGuide = [] {};

    /// Entering the state Main.
    std::function<void()> openMainScreen = [] {};
    /// Then play starts, with offline earnings and the daily sign-in.
    std::function<void()> startBattle = [] {};
    /// Each frame of the state Main: offers, their timers and the one-off guides.
    std::function<void()> updateMain = [] {};

    /// Each frame of normal input: the camera follows drags and pinches.
    std::function<void()> updateCamera = [] {};
};

} // namespace tide
