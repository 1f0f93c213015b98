/*
 * Draws one level as a row and passes a tap on its button to `onBuy`. The constructor finds the
 * widgets and sets the tap handler once; `SetData` then points the row at a level and redraws
 * everything from it, so one row can serve different levels in turn.
 */
#include "screens/upgrades/UpgradeItem.h"

#include "framework/tools/IconDistributMgr.h"
#include "framework/tools/ToolMgr.h"
#include "framework/tools/Util.h"
#include "framework/widgets/ButtonMgr.h"
#include "framework/widgets/ZoomMgr.h"
#include "simulation/factory/FactoryMgr.h"

namespace tide {
namespace {

constexpr int LastLevelWithoutArms = 3;
constexpr float PunchTime = 0.22f; // seconds
constexpr float PunchScale = 1.25f;

} // namespace

UpgradeItem::UpgradeItem(SceneObject& cell, std::function<void(LVInfo&)> onBuy)
    : Panel(cell), tiles(At("Tiles")), icon(At<Image>("Icon")), slider(At<Image>("Slider/imgFill")),
      btnUp(At<Button>("Btn_upgrade")), imgGold(At("Btn_upgrade/Icon")), txtGold(At<Label>("Btn_upgrade/gold")),
      txtLv(At<Label>("txtLv")), txtDesc(At<Label>("txtDesc"))
{
    for (const SceneObject* star : At("StarRoot").Children())
        StartsTr.push_back(&star->At("Star (1)"));

    // Reads `Upinfo` at the moment of the tap, so it buys the level shown last. `SetData` must
    // have run before, and the row must stay at its address because the handler holds `this`.
    btnUp.onClick.Set([this, onBuy = std::move(onBuy)] {
        if (!Upinfo->CanUpgrade()) // a card's discount can end without a change of the purse
            return;
        ZoomMgr::Zoom(icon.Object(), PunchTime, 1, PunchScale, 1);
        onBuy(*Upinfo);
    });
}

void UpgradeItem::SetData(LVInfo& info, int place)
{
    Upinfo = &info;
    const int level = info.Lv();
    const int max = info.GetMaxLv();

    SetIcon(info);
    // The tiles take turns down the list: with 2 of them, place 3 shows tile 1.
    for (int tile = 0; tile < tiles.ChildCount(); ++tile)
        tiles.Child(tile).SetActive(tile == place % tiles.ChildCount());
    Util::SetText(&txtLv, lvFormat, level, max);
    txtDesc.SetText(info.refLv.GetDescribe(level));
    txtGold.SetText(info.IsMax() ? "Max" : ToolMgr::ACNum(info.GetCost()));
    imgGold.SetActive(!info.IsMax());
    ButtonMgr::SetInterable(btnUp, info.CanUpgrade());

    slider.SetFill(static_cast<float>(level) / static_cast<float>(max));
    const int stars = static_cast<int>(StartsTr.size());
    // Compares level / max with star / stars without division. With 5 stars and a maximum of 25,
    // level 12 gives 60, which reaches 50 but not 75, so two are lit.
    for (int star = 1; star <= stars; ++star)
        StartsTr[star - 1]->SetActive(level * stars >= star * max);
}

void UpgradeItem::SetIcon(const LVInfo& info)
{
    // The other icon starts at level 4.
    const bool hasArms = info.refLv.ProfitType == LVProfitType::WorkerDealSpeed && info.Lv() > LastLevelWithoutArms;
    const std::string_view name = hasArms ? "icon_waterM_JXB" : std::string_view(info.refLv.Sprite);
    Util::SetSprite(&icon, IconDistributMgr::GetUpgradeIcomPath(FactoryMgr::Instance().CurWorldID(), name));
}

} // namespace tide
