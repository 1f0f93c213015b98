/*
 * Shows the chests in the shop's cells and keeps the countdown of the free ones. The panel builds
 * one ChestView for each chest that gets a cell, and each view redraws itself from its ChestInfo
 * after a purchase, claim or opening. The free chest is claimed through a rewarded ad instead of
 * diamonds. While none is left to claim, the panel refreshes that view every second, which also
 * brings the chests back when they are due.
 */
#include "screens/chests/ChestPanel.h"

#include "engine/core/Time.h"
#include "framework/tools/AcNumMgr.h"
#include "framework/tools/Util.h"
#include "framework/widgets/ButtonMgr.h"
#include "monetisation/ADBtnProxy.h"
#include "monetisation/JqAdMgr.h"
#include "screens/chests/ChestMgr.h"

namespace tide {
namespace {

std::string ClockText(std::int64_t seconds)
{
    // 3725 seconds give 3725 / 3600 = 1, 3725 / 60 % 60 = 2 and 3725 % 60 = 5, written as
    // "01:02:05".
    return Format("{0:00}:{1:00}:{2:00}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

} // namespace

ChestView::ChestView(SceneObject& cell, ChestInfo& chest)
    : GroupItemView(cell), chestInfo(chest), btnOpen(OnClick("BG/btnOpen", &ChestView::Open).Object()),
      txtMul(At<Label>("BG/btnOpen/Image/txtMul")), txtCash(At<Label>("BG/cash/Image/Text")),
      timeLock(At("BG/TimeLock")), txtLockTime(At<Label>("BG/TimeLock/txtTime"))
{
    const RefChest& row = chest.refChest;
    Util::SetSprite(&imgIcon, row.IconStr);
    txtCost.SetText(ToText(row.BaseCost));
    At<Label>("BG/card/Image/Text").SetText(ToText(row.CardCount));
    timeLock.SetActive(false);
    if (IsFree()) {
        button.Object().GetOrAdd<ADBtnProxy>();
        Util::SetSprite(&At<Image>("BG/btnBuy/layout/Image"), "ads06");
    }
}

void ChestView::Refresh()
{
    const int stock = chestInfo.ChestCount();
    txtTitle.SetText(ChestTitle(chestInfo.refChest.ChestRarity));
    // One button gives way to the other: while any chest is in stock the player can open but not
    // buy or claim, until the stock is back at 0.
    button.Object().SetActive(stock == 0);
    btnOpen.SetActive(stock > 0);
    txtMul.SetText(ToText(stock));
    txtCash.SetText(AcNumMgr::ACNum(chestInfo.CashReward()));
    if (IsFree())
        RefreshFreeChests();
}

bool ChestView::IsFree() const
{
    return chestInfo.refChest.ChestRarity == ChestRarity::Free;
}

void ChestView::RefreshFreeChests()
{
    ChestMgr& chests = ChestMgr::Instance();
    txtLockTime.SetText(ClockText(chests.GetRefreshTime())); // first, since it refills the chests when they are due
    timeLock.SetActive(chests.FreeCount() <= 0);
    ButtonMgr::SetInterable(button, chests.FreeCount() > 0);
    Util::SetText(&txtCost, "Free[{0}/{1}]", chests.FreeCount(), ChestMgr::MaxFreeCount);
}

void ChestView::OnBuy()
{
    if (IsFree()) {
        // The chest is claimed inside the callback, not when the button is pressed. The callback
        // uses this view, which must still exist when it runs.
        JqAdMgr::Instance().ShowRewardAD(ADType::FreeChest, [this] {
            ChestMgr::Instance().GetFreeChest();
            Receive();
        });
    } else if (chestInfo.CanBuy()) {
        chestInfo.BuyChest();
        Receive();
    } else {
        TellTooDear();
    }
}

void ChestView::Receive()
{
    Refresh();
    PunchIcon();
}

void ChestView::Open()
{
    // Opening changes the stock, so the view is redrawn afterwards to show the new count or bring
    // back the buy button.
    chestInfo.OpenChest(false);
    Refresh();
}

ChestPanel::ChestPanel(SceneObject& page) : ShopGroupPanel(page)
{
    const SceneObject& itemParent = At("plane");
    for (auto& [rarity, chest] : ChestMgr::Instance().Chests()) {
        // The cell is chosen by the number of views made so far, not by the position in the map,
        // so the skipped FreeMgr chest leaves no gap. Chests beyond the last cell get no view.
        const int place = static_cast<int>(viewList.size());
        if (rarity == ChestRarity::FreeMgr || place >= itemParent.ChildCount())
            continue;
        viewList.push_back(std::make_unique<ChestView>(itemParent.Child(place), chest));
        // The list owns the view. This pointer stays valid while the list grows, because the view
        // itself lives on the heap and does not move.
        if (rarity == ChestRarity::Free)
            freeChest = viewList.back().get();
    }
}

void ChestPanel::RefreshFreeChest()
{
    // Null when the free chest got no cell.
    if (freeChest)
        freeChest->Refresh();
}

void ChestPanel::Update()
{
    // With chests left to claim no countdown is shown, so there is nothing to redraw.
    if (ChestMgr::Instance().FreeCount() > 0)
        return;
    curTime += Time::Delta();
    if (curTime >= RefreshTime) {
        // Keeps the remainder, so that the refreshes do not fall behind the clock: 1.25 seconds
        // leave 0.25 towards the next one.
        curTime -= RefreshTime;
        RefreshFreeChest();
    }
}

} // namespace tide
