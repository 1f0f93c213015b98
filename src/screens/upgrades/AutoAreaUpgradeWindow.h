// The sheet that sells the levels of one area of the factory. While it is open the camera holds that area above it.
#pragma once

#include "framework/windows/BaseWindowWrapper.h"
#include "screens/upgrades/UpgreadePanal.h"
#include "views/Hooks.h"

#include <optional>

namespace tide {

class Label;
class UiRect;

class AutoAreaUpgradeWindow final : public BaseWindowWrapper<AutoAreaUpgradeWindow> {
public:
    /// If the window is open already, it turns to that area.
    static void Open(AutoAreaUpgradeType type);

    void OnUpdate() override;

    /// Followed in place of the factory house until the next purchase.
    Handle<SceneObject> focus;
    std::optional<UpgreadePanal> upgreadePanal;

private:
    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void OnPreClose() override;

    void ShowLevels();
    void Buy(LVInfo& level);
    void UP_FX() const;
    /// Chooses where to hold what the camera follows, so that the signs around it stand clear of the bars and the
    /// sheet.
    void HoldClear(const SceneObject& followed, Vec2 rate);

    AutoAreaUpgradeType type = AutoAreaUpgradeType::Factory;
    Label* txtTitle = nullptr;
    UiRect* sheet = nullptr;
    float fullHeight = 0;              ///< of the sheet, as the template has it; a short list makes it lower
    Handle<const SceneObject> heldFor; ///< what `heldAt` was chosen for
    Vec2 heldAt{0};                    ///< share of the screen from its bottom left
};

} // namespace tide
