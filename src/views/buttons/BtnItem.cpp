/*
 * Turns a click on one of three buttons into an upgrade of the level last given to Refresh. The
 * cash button pays, the free one does not, and the offer's button takes the free path from
 * JqAdMgr's callback.
 */
#include "views/buttons/BtnItem.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/tools/ToolMgr.h"
#include "monetisation/JqAdMgr.h"
#include "simulation/levels/LVInfo.h"

namespace tide {

BtnItem::PricedChoice::PricedChoice(const SceneObject& group)
    : button(group.At<Button>("btn")), txtCost(group.At<Label>("Text_money")), animator(group.Require<Animator>())
{
}

void BtnItem::PricedChoice::Ope(const std::string& price, bool open)
{
    txtCost.SetText(price);
    // Only the change from open to closed rebinds, before a speed of 0 holds the animation still.
    if (button.interactable && !open)
        animator.Rebind();
    button.interactable = open;
    animator.speed = open ? 1 : 0;
}

BtnItem::BtnItem(SceneObject& object)
    : obj(object), money(object.At("No_bld/Canvas/lock_money")), btnAD(object.At("No_bld/Canvas/lock_A"))
{
    // The handlers capture this, so the item must stay where it was built.
    money.button.onClick.Set([this] { SpenMoney(); });
    object.At<Button>("No_bld/Canvas/lock_Free/btn").onClick.Set([this] { Free(); });
    btnAD.button.onClick.Set([this] { SeeAD(); });
}

void BtnItem::SeeAD()
{
    JqAdMgr::Instance().ShowRewardAD(ADType::SkipUnlockTime, [this] { Free(); });
}

void BtnItem::Refresh(LVInfo& level)
{
    LogLvinfo = &level;
    obj.SetActive(true);
    const std::string price = ToolMgr::ACNum(level.GetCost());
    money.Ope(price, level.CanUpgrade());
    btnAD.Ope(price, level.CanUpgrade());
}

// Before the first Refresh a click does nothing. A free step skips the test of the purse and needs
// only a level below the maximum.
void BtnItem::Unlock(bool isFree)
{
    // The level announces itself, and the view hub then refreshes every button.
    if (LogLvinfo && (isFree ? !LogLvinfo->IsMax() : LogLvinfo->CanUpgrade()))
        LogLvinfo->Upgrade(isFree);
}

} // namespace tide
