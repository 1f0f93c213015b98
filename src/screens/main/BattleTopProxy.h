// The main screen's cash and diamond counters.
#pragma once

#include "framework/windows/Panel.h"

#include <limits>

namespace tide {

class Label;

class BattleTopProxy final : public Panel {
public:
    explicit BattleTopProxy(SceneObject& window);

    void Refresh();

    // Where flying icons land.
    SceneObject& GoldImg;
    SceneObject& DiamondImg;

private:
    struct Counter {
        /// The icon gives a hop when the amount has risen.
        void Show(double amount);

        SceneObject& icon;
        Label& text;
        double shown = std::numeric_limits<double>::quiet_NaN(); // neither equal to nor below the first amount
    };

    Counter gold;
    Counter diamond;
};

} // namespace tide
