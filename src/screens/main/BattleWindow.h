// The main screen, which lies over the factory throughout normal play. Each of its areas is driven by a proxy.
#pragma once

#include "engine/ui/Box.h"
#include "framework/windows/BaseWindowWrapper.h"
#include "screens/main/BattleLeftBottomProxy.h"
#include "screens/main/BattleRightBottomProxy.h"
#include "screens/main/BattleTopProxy.h"
#include "screens/missions/TopMissionPanel.h"
#include "screens/offers/BattleADBtnProxy.h"

#include <optional>
#include <vector>

namespace tide {

class BattleWindow final : public BaseWindowWrapper<BattleWindow> {
public:
    void OnUpdate() override;
    /// The boxes, in screen pixels from the bottom left, that the bars along the edges cover or may come to cover: the
    /// top bar, the mission panel, the column of speed-ups as far down as it reaches with all that it may show at once,
    /// and the buttons at the bottom with the order timer's place beside its button.
    std::vector<Box> Bars() const;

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
    /// The box of the column of speed-ups, given as it stands, with every tile that it may show at once.
    Box SpeedUpsAtFullest(const Box& column) const;

    std::vector<const SceneObject*> bars;
    const SceneObject* orderTimer = nullptr;
    const SceneObject* speedUps = nullptr;
};

} // namespace tide
