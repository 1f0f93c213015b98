// The interface that stands in the 3D scene: the buy buttons, the order panel and the arrows. One set serves whichever
// factory is on screen.
#pragma once

#include "views/buttons/ArrowProxy.h"
#include "views/buttons/OrderSystemProxy.h"
#include "views/buttons/UnlockProxies.h"

namespace tide {

class FactoryView;

class FactoryUI {
public:
    FactoryUI();

    void SetData(FactoryView& scene);
    /// After a change of cash or levels.
    void Refresh();
    void Update() { orderSystemProxy.Update(); }

    SceneObject& UIGroups; ///< the buttons and the panel, without the arrows
    ArrowProxy arrowProxy;
    OrderSystemProxy orderSystemProxy;

private:
    FactoryView* factoryView = nullptr;
    StationUnlockProxy CollectorUnlockProxy;
    StationUnlockProxy FloorUnlockProxy;
    PlaceUnlockProxy PackCarUnlockProxy;
    PlaceUnlockProxy TranslatrorUnlockProxy;
    PlaceUnlockProxy AutoLiftUnlockProxy;
};

} // namespace tide
