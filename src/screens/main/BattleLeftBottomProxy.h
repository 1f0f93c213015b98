// The main screen's lower left corner: the shop, order and mission buttons.
#pragma once

#include "framework/windows/Panel.h"

namespace tide {

class Image;
class Label;

/// The order button, with the time and the progress of an accepted order beside it.
class ButtonOrderProxy final : public Panel {
public:
    explicit ButtonOrderProxy(SceneObject& window);

    void Refresh();
    void Update();

private:
    void RefreshTime();

    SceneObject& DescObj;
    SceneObject& imgFinish;
    Label& txtOrderTime;
    Label& txtProcess;
    Image& imgProcessSlider;
};

class BtnMissionProxy final : public Panel {
public:
    explicit BtnMissionProxy(SceneObject& window);

    /// The button gives way to the mission panel, for as long as that guides the player through the first factory.
    void RefreshVisible();
    void RefreshTip();

    SceneObject& missionGuideTr; ///< the guide's hand

private:
    SceneObject& imgMissionTip;
};

class BattleLeftBottomProxy final : public Panel {
public:
    explicit BattleLeftBottomProxy(SceneObject& window);

    void Refresh();

    ButtonOrderProxy buttonOrderProxy;
    BtnMissionProxy btnMissionProxy;
};

} // namespace tide
