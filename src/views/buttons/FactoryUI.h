// The interface that stands in the 3D scene: the buy buttons, the order panel and the arrows. One set serves whichever
// factory is on screen.
#pragma once

#include "framework/Enums.h"
#include "views/buttons/ArrowProxy.h"
#include "views/buttons/OrderSystemProxy.h"
#include "views/buttons/UnlockProxies.h"

#include <span>
#include <vector>

namespace tide {

class FactoryView;

class FactoryUI {
public:
    FactoryUI();

    void SetData(FactoryView& scene);
    /// After a change of cash or levels.
    void Refresh();
    void Update() { orderSystemProxy.Update(); }

    /// A button or the order panel, with the kind of level that it buys or follows.
    struct Sign {
        LVProfitType kind;
        SceneObject* object;
    };
    std::span<const Sign> Signs() const { return signs; }

    SceneObject& UIGroups; ///< the buttons and the panel, without the arrows
    ArrowProxy arrowProxy;
    OrderSystemProxy orderSystemProxy;

private:
    FactoryView* factoryView = nullptr;
    std::vector<Sign> signs;
    StationUnlockProxy CollectorUnlockProxy;
    StationUnlockProxy FloorUnlockProxy;
    PlaceUnlockProxy PackCarUnlockProxy;
    PlaceUnlockProxy TranslatrorUnlockProxy;
    PlaceUnlockProxy AutoLiftUnlockProxy;
};

} // namespace tide
