// The order system's buy button, and the order panel that takes its place once it is bought.
#pragma once

#include "views/buttons/BtnItem.h"
#include "views/buttons/OrderUI.h"

namespace tide {

class FactoryView;

class OrderSystemProxy {
public:
    explicit OrderSystemProxy(const SceneObject& groups)
        : UnlockObj(groups.At("OrderUnlockUI")), orderUI(groups.At("Order_UI"))
    {
    }

    void SetData(FactoryView& scene) { factoryView = &scene; }
    void Refresh();
    void Update() { orderUI.Update(); }

private:
    FactoryView* factoryView = nullptr;
    BtnItem UnlockObj;
    OrderUI orderUI;
};

} // namespace tide
