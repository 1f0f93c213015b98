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

void BtnItem::PricedChoice::Refresh(const std::string& price, bool open)
{
    txtCost.SetText(price);
    if (button.interactable && !open)
        animator.Rebind();
    button.interactable = open;
    animator.speed = open ? 1 : 0;
}

BtnItem::BtnItem(SceneObject& object)
    : obj(object), money(object.At("No_bld/Canvas/lock_money")), rewardedOffer(object.At("No_bld/Canvas/lock_A"))
{
    money.button.onClick.Set([this] { Unlock(false); });
    object.At<Button>("No_bld/Canvas/lock_Free/btn").onClick.Set([this] { Unlock(true); });
    rewardedOffer.button.onClick.Set(
        [this] { JqAdMgr::Instance().ShowRewardAD(ADType::SkipUnlockTime, [this] { Unlock(true); }); });
}

void BtnItem::Offer(LVInfo& level)
{
    LogLvinfo = &level;
    obj.SetActive(true);
    const std::string price = ToolMgr::ACNum(level.GetCost());
    money.Refresh(price, level.CanUpgrade());
    rewardedOffer.Refresh(price, level.CanUpgrade());
}

void BtnItem::Unlock(bool isFree)
{
    // The level announces itself, and the view hub then refreshes every button.
    if (LogLvinfo && (isFree ? !LogLvinfo->IsMax() : LogLvinfo->CanUpgrade()))
        LogLvinfo->Upgrade(isFree);
}

} // namespace tide
