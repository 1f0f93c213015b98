// All that the simulation needs from the layers above it. With the defaults it runs unseen, without cards or offers.
#pragma once

#include "engine/core/Singleton.h"
#include "framework/Enums.h"

#include <functional>

namespace tide {

class SceneObject;

struct SimulationHooks : Singleton<SimulationHooks> {
    /// The summed effect of the cards placed in a world, as a fraction.
    std::function<float(int worldID, ManagerCardType, ManagerCardSkill)> skillEffect = [](auto...) { return 0.f; };

    std::function<float(AcceleratedType)> speedUpRate = [](auto) { return 1.f; };
    std::function<bool(AcceleratedType)> speedUpRuns = [](auto) { return false; };
    /// The factor of the running income boosts.
    std::function<float()> boostMul = [] { return 1.f; };

    /// Shows and pays the diamonds that every fifth double-income offer earns.
    std::function<void(int diamonds)> grantDoubleIncomeDiamonds = [](int) {};
    std::function<void()> refreshDoubleIncomeHint = [] {};

    /// The scene of the factory on screen. While there is none, that factory runs by itself like all the others.
    std::function<SceneObject*()> sceneOnScreen = [] { return nullptr; };
    /// Shows or hides the ground plane and obstacles of a factory's scene, which the path grid is scanned from.
    std::function<void(int factoryID, bool shown)> showObstacles = [](auto...) {};
    std::function<void()> stopCameraFocus = [] {};
};

} // namespace tide
