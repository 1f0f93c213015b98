// The strip of offers down the main screen's right edge: the helicopter's cash, the speed-ups and the gift ring.
#pragma once

#include "framework/windows/Panel.h"
#include "monetisation/CallADMgr.h"

namespace tide {

class Image;
class Label;

/// The two tiles of one speed-up: its offer with the time left to take it, and its countdown while it runs.
class BattleBtnProxy final : public Panel {
public:
    /// The tiles are the children `name` and `name` + "Time" of `strip`.
    BattleBtnProxy(SceneObject& strip, const std::string& name, AcceleratedType type);

    void Update();
    void RefreshIcon();

private:
    void OpenOffer();

    ADAccelectinfo& accelectinfo;
    SceneObject& timeObje;
    Label& txtTime;
    Label& txtMul;
    Image& imgSlider;
    int logTime = 0; ///< the seconds that `txtTime` shows
    int logMul = 0;  ///< the factor that `txtMul` shows
};

class BattleADBtnProxy final : public Panel {
public:
    explicit BattleADBtnProxy(SceneObject& window);

    void Update();
    void RefreshAtWorldChange();

private:
    SceneObject& btnAircraft;
    std::array<BattleBtnProxy, AcceleratedTypeCount> speedUps;
};

/// A ring that fills over the last seconds before an interstitial's gift. The ad removal keeps it from ever showing.
class BattleInterADProxy final : public Panel {
public:
    explicit BattleInterADProxy(SceneObject& window);

    void Update();

private:
    Image& imgFill;
};

} // namespace tide
