/*
 * Shows one world's state as a choice of buttons. The constructor writes the texts that stay the
 * same, and `Refresh` reads the rest from the factory managers; the owner of the row sets the tap
 * handlers.
 */
#include "screens/worlds/WorldUIView.h"

#include "framework/tools/Util.h"
#include "framework/widgets/ButtonMgr.h"
#include "simulation/factory/FactoryMgr.h"
#include "simulation/factory/FactoryUnlockMgr.h"

namespace tide {

WorldUIView::WorldUIView(SceneObject& row, int factoryID)
    : Panel(row), FactoryID(factoryID), btnGo(At<Button>("Btn_go")), btnBuy(At<Button>("Btn_money")),
      btnWaiting(At<Button>("Btn_Wait")), btnNow(At("Btn_now")), lockedShade(At("Picture/Locked")),
      txtCost(At<Label>("Btn_money/Text"))
{
    const RefWorld& world = RefWorld::Require(factoryID);
    At<Label>("Text_tittle").SetText(world.DescName);
    At<Label>("Text").SetText(world.Desc);
}

void WorldUIView::Refresh()
{
    const FactoryUnlockMgr& unlocks = FactoryUnlockMgr::Instance();
    const bool here = FactoryMgr::Instance().IsCurrntChooseFactory(FactoryID);
    const bool locked = !unlocks.isFactoryUnlock(FactoryID);

    btnNow.SetActive(here);
    btnGo.Object().SetActive(!here);
    btnBuy.Object().SetActive(locked);
    // A locked world that still waits has going, buying and waiting active together, and the
    // topmost takes the tap.
    btnWaiting.Object().SetActive(locked && unlocks.isWaitingUnlock(FactoryID));
    lockedShade.SetActive(locked);

    // `WorldWindow::Buy` has an answer for a world that cannot be paid for yet, so the button has
    // to go on taking taps.
    ButtonMgr::SetInterable_justView(btnBuy, unlocks.CanUnlock(FactoryID));
    Util::SetText(&txtCost, unlocks.GetCost(FactoryID));
}

} // namespace tide
