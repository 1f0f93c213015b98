/*
 * Looks up each area's two arrows and its animator once, then shows one arrow or the other and
 * plays the matching clip, according to whether the area's group of levels can go up. Whether the
 * lifts' area shows at all is decided apart, in ArrowChange.
 */
#include "views/buttons/ArrowProxy.h"

#include "engine/animation/Animator.h"
#include "framework/tools/ToolMgr.h"
#include "simulation/factory/FactoryInfo.h"
#include "views/common/ModelParts.h"

namespace tide {

ArrowProxy::ArrowProxy(SceneObject& arrows) : arrows(arrows)
{
    // The enumerator serves as both child number and array index, so the children must stand in
    // the enum's order.
    for (const Group group : {Collect, Income, Machine, AutoLift}) {
        const SceneObject& area = arrows.Child(group);
        Animators[group] = &FirstIn<Animator>(area);
        Arrow_CanlvUp[group] = &Descendant(area, "Arrow");
        Arrow_CanNolvUp[group] = &Descendant(area, "Arrow_Gray");
    }
}

void ArrowProxy::ArrowChange(const FactoryInfo& factory)
{
    arrows.Child(AutoLift).SetActive(factory.Lv(LVProfitType::LiftUnlock) > 0);
}

void ArrowProxy::RefreshOnGoldChange(const FactoryInfo& factory)
{
    const FactoryLvInfo& levels = factory.factoryLvInfo;
    Operate(Collect, levels.isGroup_CollectCanUp());
    Operate(Income, levels.isGroup_IncomeCanUp());
    Operate(Machine, levels.isGroup_MachineCanUp());
    Operate(AutoLift, levels.isGroup_AutoCanUp());
}

void ArrowProxy::Operate(Group group, bool canUp)
{
    Arrow_CanlvUp[group]->SetActive(canUp);
    Arrow_CanNolvUp[group]->SetActive(!canUp);
    ToolMgr::PlayAnimation(Animators[group], canUp ? "Arrow" : "Arrow_Idle");
}

} // namespace tide
