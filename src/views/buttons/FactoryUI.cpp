/*
 * Builds the buttons, order panel and arrows once from pooled objects and points them at a factory
 * when SetData is called. SetData hands over the scene and ends in Refresh, which passes each
 * proxy the level it follows so that it can show, price or hide its button. Refresh reads the
 * factory through factoryView, so SetData has to come first.
 */
#include "views/buttons/FactoryUI.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/pools/ObjectPool.h"
#include "framework/tools/IconDistributMgr.h"
#include "framework/tools/Util.h"
#include "simulation/factory/FactoryInfo.h"
#include "simulation/routes/PosMgr.h"
#include "views/scene/FactoryView.h"
#include "views/scene/ViewDistribeMgr.h"

namespace tide {

// UIGroups is declared first in the class and therefore built first; the proxies that look up
// their buttons in it depend on that.
FactoryUI::FactoryUI()
    : UIGroups(ObjectPool::Instance().Get("Unlock_UIs", true)), arrowProxy(ObjectPool::Instance().Get("Arrows", true)),
      orderSystemProxy(UIGroups), CollectorUnlockProxy(UIGroups, "CollectUI_", CollectInfoCTR::CollectorCount),
      FloorUnlockProxy(UIGroups, "FloorUnlockUI_", FactoryInfo::MAX_FLOOR_COUNT),
      PackCarUnlockProxy(UIGroups.At("PackUI"), PosMgr::Instance().packCarPos.CarPos, {0, 13, 5}),
      TranslatrorUnlockProxy(UIGroups.At("TranslatorUI"), PosMgr::Instance().translatorPos.CarPos, {0, 25, 0}),
      AutoLiftUnlockProxy(UIGroups.At("SecondCollectUnlockUI"), PosMgr::Instance().autoListPos.AutoLiftPos,
                          {10, 33, 20})
{
    using enum LVProfitType;
    // Numbered buttons match by prefix. No entry begins with another, so a child becomes at most
    // one sign.
    static constexpr std::pair<std::string_view, LVProfitType> byName[] = {
        {"FloorUnlockUI_", UnlockFloor}, {"CollectUI_", GarbageCollectorNum}, {"SecondCollectUnlockUI", LiftUnlock},
        {"PackUI", PackCarNum},          {"TranslatorUI", TranslatorNum},     {"OrderUnlockUI", UnlockOrderSystem},
        {"Order_UI", UnlockOrderSystem}};
    for (SceneObject* child : UIGroups.Children()) {
        for (const auto& [name, kind] : byName) {
            if (child->Name().starts_with(name))
                signs.push_back({kind, child});
        }
    }
}

void FactoryUI::SetData(FactoryView& scene)
{
    factoryView = &scene;
    // In the lagoon the trucks are barges.
    const FactoryInfo& factory = scene.factoryInfo;
    SceneObject& truckHeading = UIGroups.At("TranslatorUI/No_bld/Canvas/Heading");
    Util::SetSprite(&truckHeading.At<Image>("Icon"),
                    IconDistributMgr::GetUpgradeIcomPath(factory.FactoryID,
                                                         factory.Level(LVProfitType::TranslatorNum).refLv.Sprite));
    truckHeading.At<Label>("Text").SetText(ViewDistribeMgr::GarbageCarName(factory.FactoryID));
    // Has to come before Refresh below, which reaches the order system's level through this scene.
    orderSystemProxy.SetData(scene);
    arrowProxy.ArrowChange(factory);
    Refresh();
}

void FactoryUI::Refresh()
{
    const FactoryInfo& factory = factoryView->factoryInfo;
    CollectorUnlockProxy.Refresh(factory.Level(LVProfitType::GarbageCollectorNum));
    // At level 2 the collector with index 2 shows its range, in step with the button CollectUI_3.
    for (auto& [index, collector] : factoryView->collectorViewDic)
        collector.UnlockRangeObj.SetActive(index == factory.Lv(LVProfitType::GarbageCollectorNum));
    FloorUnlockProxy.Refresh(factory.Level(LVProfitType::UnlockFloor));
    PackCarUnlockProxy.Refresh(factory.Level(LVProfitType::PackCarNum));
    TranslatrorUnlockProxy.Refresh(factory.Level(LVProfitType::TranslatorNum));
    AutoLiftUnlockProxy.Refresh(factory.Level(LVProfitType::LiftUnlock));
    orderSystemProxy.Refresh();
    arrowProxy.RefreshOnGoldChange(factory);
}

} // namespace tide
