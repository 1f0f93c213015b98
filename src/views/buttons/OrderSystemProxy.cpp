/*
 * Shows the buy button until the order system's level is at its maximum, then the order panel
 * instead; SetData must come before Refresh, which reads through factoryView.
 */
#include "views/buttons/OrderSystemProxy.h"

#include "simulation/factory/FactoryInfo.h"
#include "views/scene/FactoryView.h"

namespace tide {

void OrderSystemProxy::Refresh()
{
    LVInfo& orderSystem = factoryView->factoryInfo.Level(LVProfitType::UnlockOrderSystem);
    factoryView->orderView->OrderUnlockRangeObj.SetActive(!orderSystem.IsMax());
    if (orderSystem.IsMax()) {
        UnlockObj.Hide();
        orderUI.Show(factoryView->factoryInfo.orderInfo);
    } else {
        UnlockObj.Refresh(orderSystem);
        orderUI.Hide();
    }
}

} // namespace tide
