// Sits on the button of a rewarded offer. It takes the ad icon away, since no ad is shown, and once the placement's
// daily uses are spent it swaps the button's face for the time until they come back.
#pragma once

#include "engine/scene/Component.h"
#include "framework/Enums.h"

#include <string>
#include <vector>

namespace tide {

class Element;
class Label;

class ADBtnProxy final : public Component {
public:
    /// `adType`, and the child paths `imgADIcon`, `txtTime` and `hideList` (apart by commas). All are optional.
    void Read(const Element& element);
    void OnCreate() override;
    void OnDestroy() override;
    void OnShow() override;
    void OnUpdate() override;

private:
    void Refresh();
    void RefreshTime();

    ADType adType = ADType::None;
    std::string iconPath, timePath, hidePaths;

    SceneObject* imgADIcon = nullptr;
    Label* txtTime = nullptr;           ///< shown only at the cap
    std::vector<SceneObject*> hideList; ///< shown only below it
    float curTime = 0;                  ///< seconds since `txtTime` was written
};

} // namespace tide
