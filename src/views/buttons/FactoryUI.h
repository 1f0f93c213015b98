// The interface that stands in the 3D scene: the buy buttons, the order panel and the arrows. One set serves whichever
// factory is on screen.
#pragma once

#include "views/buttons/ArrowProxy.h"
#include "views/buttons/OrderUI.h"
#include "views/buttons/UnlockProxies.h"

namespace tide {

class FactoryView;

class FactoryUI {
public:
    FactoryUI();

    void SetData(FactoryView& scene);
    /// After a change of cash or levels.
    void Refresh();
    /// The order system's button, or the order panel once that is bought.
    void RefreshOrder();
    void Update() { orderUI.Update(); }

    SceneObject& UIGroups; ///< the buttons and the panel, without the arrows
    ArrowProxy arrowProxy;

private:
    FactoryView* factoryView = nullptr;
    StationUnlockProxy CollectorUnlockProxy;
    StationUnlockProxy FloorUnlockProxy;
    PlaceUnlockProxy PackCarUnlockProxy;
    PlaceUnlockProxy TranslatrorUnlockProxy;
    PlaceUnlockProxy AutoLiftUnlockProxy;
    BtnItem orderSystemButton;
    OrderUI orderUI;
};

} // namespace tide
