// The main screen's lower right corner: the free manager chest, the managers and double income.
#pragma once

#include "framework/windows/Panel.h"
#include "screens/offers/ButtonDoublwIncomeProxy.h"

namespace tide {

class BattleRightBottomProxy final : public Panel {
public:
    explicit BattleRightBottomProxy(SceneObject& window);

    void OnPreOpen();
    void Update();
    /// The managers button appears with the first card.
    void RefreshManagers();

    // The guide's hands, and what they point at.
    SceneObject& FreeChestClickImg;
    SceneObject& ManagerGuideClickImg;
    SceneObject& btnFreeChest;
    SceneObject& btnManagers;

private:
    static constexpr float maxCheckFreeChestTime = 1; // seconds

    void CheckFreeChest();
    void OpenFreeChest();
    void OpenManagers();

    SceneObject& mgrNewTip;
    ButtonDoublwIncomeProxy doubleIncome;
    float curCheckFreeChestTime = 0;
};

} // namespace tide
