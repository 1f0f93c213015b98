// One row of the upgrade list: a level, how far it has come and the button that buys the next.
#pragma once

#include "framework/windows/Panel.h"

#include <vector>

namespace tide {

class Image;
class Label;
class LVInfo;

class UpgradeItem final : public Component, public Panel {
public:
    static constexpr std::string_view lvFormat = "LV:{0}/{1}";

    /// `onBuy` is given the row's level when its button is tapped.
    UpgradeItem(SceneObject& cell, std::function<void(LVInfo&)> onBuy);

    /// `place` is the row's position in the list, from 0.
    void SetData(LVInfo& info, int place);

private:
    void SetIcon(const LVInfo& info);

    LVInfo* Upinfo = nullptr;
    SceneObject& tiles;
    Image& icon;
    Image& slider;
    Button& btnUp;
    SceneObject& imgGold;
    Label& txtGold;
    Label& txtLv;
    Label& txtDesc;
    std::vector<SceneObject*> StartsTr; ///< the lit stars
};

} // namespace tide
