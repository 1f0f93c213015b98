// All that the views need from the layers above them. app/Wiring.cpp connects these.
#pragma once

#include "engine/core/Singleton.h"
#include "engine/ui/Box.h"

#include <functional>
#include <vector>

namespace tide {

class OrderInfo;
class SceneObject;

/// The four areas of the scene that a tap opens the upgrade window for.
enum class AutoAreaUpgradeType { Factory, Pier, Bank, Auto };

struct ViewHooks : Singleton<ViewHooks> {
    std::function<void(AutoAreaUpgradeType)> openAreaUpgrade = [](auto) {};
    std::function<void()> closeAreaUpgrade = [] {};
    /// Makes the upgrade window's camera follow this object in place of the factory house.
    std::function<void(SceneObject&)> focusAreaUpgrade = [](auto&) {};
    std::function<void(OrderInfo&)> openOrder = [](auto&) {};
    std::function<void()> openFreeCash = [] {};
    /// The marketing expert's factor, which the coin labels show beside a sale.
    std::function<float()> marketingFactor = [] { return 1.f; };
    /// The boxes, in screen pixels from the bottom left, that the main screen's bars cover; none while it is closed.
    std::function<std::vector<Box>()> screenBars = [] { return std::vector<Box>{}; };
};

} // namespace tide
