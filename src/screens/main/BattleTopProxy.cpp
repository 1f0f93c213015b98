/*
 * Refresh hands both balances to their counters, and a counter touches the screen only when its
 * amount differs from the one it last showed.
 */
#include "screens/main/BattleTopProxy.h"

#include "framework/tools/Util.h"
#include "framework/widgets/ZoomMgr.h"
#include "simulation/currency/CurrencyMgr.h"

namespace tide {

BattleTopProxy::BattleTopProxy(SceneObject& window)
    : Panel(window.At("Root/Top/TopPanel")), GoldImg(At("Money/Icon")),
      DiamondImg(At("Diamond/Icon")), gold{GoldImg, At<Label>("Money/Text")}, diamond{DiamondImg,
                                                                                      At<Label>("Diamond/Text")}
{
}

void BattleTopProxy::Refresh()
{
    const CurrencyMgr& currency = CurrencyMgr::Instance();
    gold.Show(currency.GetCoin());
    diamond.Show(currency.Diamond());
}

void BattleTopProxy::Counter::Show(double amount)
{
    constexpr float HopTime = 0.2f; // seconds
    constexpr float HopScale = 1.2f;
    if (amount == shown) // the sales of the factories out of sight are announced too
        return;
    // A fall, say from 50 to 30, changes the text without a hop. So does the first amount, since
    // NaN makes both this test and the one for equality false.
    if (amount > shown)
        ZoomMgr::Zoom(icon, HopTime, 1, HopScale, 1);
    shown = amount;
    Util::SetText(&text, amount);
}

} // namespace tide
