/*
 * Looks up its two labels once on creation, and listens for changes of either balance between
 * OnShow and OnHide.
 */
#include "screens/main/TopPanel.h"

#include "framework/bus/Send.h"
#include "framework/tools/AcNumMgr.h"
#include "framework/tools/Util.h"
#include "simulation/currency/CurrencyMgr.h"

namespace tide {

void TopPanel::OnCreate()
{
    txtMoney = &Object().At<Label>("Money/Text");
    txtDiamond = &Object().At<Label>("Diamond/Text");
}

void TopPanel::OnShow()
{
    Send::RegisterMsg(SendType::GoldChange, this, &TopPanel::Refresh);
    Send::RegisterMsg(SendType::DiamondChange, this, &TopPanel::Refresh);
    // Changes sent while the panel was hidden did not reach it, so the labels are brought up to
    // date at once.
    Refresh();
}

void TopPanel::OnHide()
{
    Send::UnregisterAll(this);
}

void TopPanel::Refresh()
{
    const CurrencyMgr& currency = CurrencyMgr::Instance();
    Util::SetText(txtMoney, AcNumMgr::ACNum(currency.GetCoin()));
    Util::SetText(txtDiamond, "{0}", currency.Diamond());
}

} // namespace tide
