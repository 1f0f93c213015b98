// The main screen, which lies over the factory throughout normal play. Each of its areas is driven by a proxy.
#pragma once

#include "framework/windows/BaseWindowWrapper.h"
#include "screens/main/BattleLeftBottomProxy.h"
#include "screens/main/BattleRightBottomProxy.h"
#include "screens/main/BattleTopProxy.h"
#include "screens/missions/TopMissionPanel.h"
#include "screens/offers/BattleADBtnProxy.h"

#include <optional>

namespace tide {

class BattleWindow final : public BaseWindowWrapper<BattleWindow> {
public:
    void OnUpdate() override;

    // Built with the window.
    std::optional<BattleADBtnProxy> battleADBtnProxy;
    std::optional<BattleLeftBottomProxy> battleBottomProxy;
    std::optional<BattleRightBottomProxy> battleRightBottomProxy;
    std::optional<BattleInterADProxy> battleInterADProxy;
    std::optional<BattleTopProxy> battleTopProxy;
    std::optional<TopMissionPanel> topMissionPanel;

private:
    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;

    void OnWorldChange();
};

} // namespace tide
