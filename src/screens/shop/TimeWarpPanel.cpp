/*
 * Builds a cell for each time warp by copying a model cell, and sells the warp when its button is
 * pressed. Each cell keeps a reference into ShopMgr's lists, so ShopMgr::Init has to run before
 * the panel is built.
 */
#include "screens/shop/TimeWarpPanel.h"

#include "framework/bus/Send.h"
#include "framework/tools/AcNumMgr.h"
#include "framework/tools/Util.h"
#include "screens/shop/ShopMgr.h"

namespace tide {
namespace {

constexpr int WarpPictures = 3;
constexpr int FlyingIcons = 20;

} // namespace

TimeWarpView::TimeWarpView(SceneObject& cell, const ShopItemInfo& item, int place) : GroupItemView(cell), info(item)
{
    // Places 0, 1 and 2 get warp1, warp2 and warp3; later places stay at warp3.
    Util::SetSprite(&imgIcon, Format("warp{0}", std::min(place + 1, WarpPictures)), "UI/Shop");
    At<Label>("BG/bg/txtMul").SetText(item.refShop.Desc);
    txtCost.SetText(ToText(item.refShop.Param));
    cell.SetActive(true);
}

void TimeWarpView::Refresh()
{
    // Set here and not in the constructor, because the payout changes with the factory's income
    // while the price does not.
    txtTitle.SetText(AcNumMgr::ACNum(info.WarpCash()));
}

void TimeWarpView::OnBuy()
{
    if (info.CanUnLock()) {
        info.UnLock();
        PunchIcon();
        Send::SendMsg(SendType::ShowFlyCoin, CurrencyType::Cash, Root().Position(), FlyingIcons); // paid already
    } else if (info.refShop.UnLockType == UnLockType::Diamond) {
        TellTooDear();
    }
}

TimeWarpPanel::TimeWarpPanel(SceneObject& page) : ShopGroupPanel(page)
{
    const SceneObject& model = At("plane/item");
    for (const ShopItemInfo& item : ShopMgr::Instance().GetTypeList(ItemType::TimeWarp)) {
        // Taken before the push, so the first cell gets place 0.
        const int place = static_cast<int>(viewList.size());
        viewList.push_back(std::make_unique<TimeWarpView>(model.Copy(model.Parent()), item, place));
    }
}

} // namespace tide
