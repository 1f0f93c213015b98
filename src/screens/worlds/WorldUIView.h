// One world's row on the map.
#pragma once

#include "framework/windows/Panel.h"

namespace tide {

class Label;

class WorldUIView final : public Panel {
public:
    WorldUIView(SceneObject& row, int factoryID);

    /// The buttons lie on one spot: waiting covers buying, and buying covers going.
    void Refresh();

    const int FactoryID; ///< also the key of its world
    Button& btnGo;
    Button& btnBuy;
    Button& btnWaiting;

private:
    SceneObject& btnNow;
    SceneObject& lockedShade;
    Label& txtCost;
};

} // namespace tide
