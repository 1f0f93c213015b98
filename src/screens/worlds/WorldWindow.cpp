/*
 * Builds the map's rows once and ties their buttons to a factory id. The rows are redrawn on
 * opening and after a purchase, not in between, so `Go` and `Buy` ask the managers again at the
 * tap instead of relying on what a row shows.
 */
#include "screens/worlds/WorldWindow.h"

#include "framework/windows/MsgTipWindow.h"
#include "screens/upgrades/AutoAreaUpgradeWindow.h"
#include "simulation/factory/FactoryMgr.h"
#include "simulation/factory/FactoryUnlockMgr.h"

#include <algorithm>

namespace tide {
namespace {

/// The world whose purse pays for that one.
const std::string& PreviousName(int factoryID)
{
    // World 3 gives the name of world 2; world 1 has none before it and gives its own.
    return RefWorld::Require(std::max(factoryID - 1, 1)).DescName;
}

void ShowWait(int factoryID)
{
    MsgTipWindow::ShowTip("Preconditions : Unlock " + PreviousName(factoryID));
}

} // namespace

void WorldWindow::InitCtrl()
{
    OnClick("Root/bg/Btn_closed", &WorldWindow::CloseWindow);

    const SceneObject& content = At("Root/bg/Scroll/Content");
    const int worlds = static_cast<int>(RefWorld::Rows().size());
    // Four children mean three rows. A mismatch stops here, before the loop looks rows up by name.
    const int rows = content.ChildCount() - 1; // the last child is the footer
    if (rows != worlds)
        Fail("there are {} worlds, but the map has rows for {}", worlds, rows);

    // Needs world ids that run from 1 without a gap: id 3 takes the child `03` and the table row
    // 3.
    for (int id = 1; id <= worlds; ++id) {
        WorldUIView& row = WorldUIViews.emplace_back(content.At(fmt::format("0{}", id)), id);
        row.btnGo.onClick.Set([this, id] { Go(id); });
        row.btnBuy.onClick.Set([this, id] { Buy(id); });
        row.btnWaiting.onClick.Set([id] { ShowWait(id); });
    }
}

void WorldWindow::OnOpen()
{
    Log::Info("Current factory: {}", FactoryMgr::Instance().CurFactoryID());
}

void WorldWindow::Refresh()
{
    for (WorldUIView& row : WorldUIViews)
        row.Refresh();
}

void WorldWindow::Go(int factoryID)
{
    if (FactoryMgr::Instance().IsCurrntChooseFactory(factoryID)) {
        Log::Info("Factory {} is on screen already", factoryID);
        return;
    }
    if (!FactoryUnlockMgr::Instance().isFactoryUnlock(factoryID))
        return;
    FactoryMgr::Instance().Switch(factoryID);
    CloseWindow();
    // The upgrade window's list still points at the levels of the factory just left.
    WindowMgr::CloseWindow<AutoAreaUpgradeWindow>();
}

void WorldWindow::Buy(int factoryID)
{
    FactoryUnlockMgr& unlocks = FactoryUnlockMgr::Instance();
    // Asked first, so that a missing precondition is not reported as a lack of cash, which is what
    // the last branch takes any other refusal to be.
    if (unlocks.isWaitingUnlock(factoryID)) {
        ShowWait(factoryID);
    } else if (unlocks.CanUnlock(factoryID)) {
        unlocks.UnlockFactory(factoryID);
        MsgTipWindow::ShowTip("Unlocked successfully!");
        // Redraws all rows, as one unlocking can end the wait of another world.
        Refresh();
    } else {
        MsgTipWindow::ShowTip("The " + PreviousName(factoryID) + " didn't have enough cash");
    }
}

} // namespace tide
