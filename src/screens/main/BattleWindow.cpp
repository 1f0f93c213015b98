/*
 * Builds the proxies that drive the areas of the main screen, connects them to messages and passes
 * frame updates on to those that need them. InitCtrl has to run before OnPreOpen and InitMsg,
 * because both dereference the optionals that it fills. Bars measures what the window covers on
 * screen, with room for parts that can still appear or grow.
 */
#include "screens/main/BattleWindow.h"

#include "engine/ui/Layout.h"
#include "engine/ui/Ui.h"
#include "screens/settings/SettingWindow.h"
#include "screens/worlds/WorldWindow.h"
#include "views/scene/FactoryViewMgr.h"

namespace tide {

void BattleWindow::InitCtrl()
{
    battleADBtnProxy.emplace(Root());
    battleBottomProxy.emplace(Root());
    battleRightBottomProxy.emplace(Root());
    battleInterADProxy.emplace(Root());
    battleTopProxy.emplace(Root());
    topMissionPanel.emplace(At("Root/Top/TopLayout/Mission"));

    for (const std::string_view bar :
         {"Root/Top/Btn_map", "Root/Top/TopPanel", "Root/Top/Btn_settings", "Root/Top/TopLayout/Mission/bg",
          "Root/Bottom/LeftBottom", "Root/Bottom/btnDoubleRV", "Root/Bottom/RightBottom"})
        bars.push_back(&At(bar));
    orderTimer = &At("Root/Bottom/LeftBottom/Order/Image");
    speedUps = &At("Root/Top/TopLayout/AD_Up");

    OnClick("Root/Top/Btn_map", [] { WindowMgr::OpenWindow<WorldWindow>(); });
    OnClick("Root/Top/Btn_settings", [] { WindowMgr::OpenWindow<SettingWindow>(); });
}

void BattleWindow::OnPreOpen()
{
    topMissionPanel->Rebuild();
    topMissionPanel->OnOpen();
    battleBottomProxy->btnMissionProxy.RefreshTip();
    battleBottomProxy->Refresh();
    battleTopProxy->Refresh();
    battleRightBottomProxy->OnPreOpen();
}

void BattleWindow::InitMsg()
{
    using enum SendType;
    // The listeners get the addresses of objects inside the optionals, which must therefore stay
    // filled while the listeners are registered.
    for (const SendType type : {GoldChange, DiamondChange})
        Listen(type, &*battleTopProxy, &BattleTopProxy::Refresh);
    for (const SendType type :
         {RefreshNewOrder, OrderOutTime, AcceptOrder, GetOrderReward, OrderGiveUp, OrderProcessChange})
        Listen(type, &*battleBottomProxy, &BattleLeftBottomProxy::Refresh);
    for (const SendType type : {MissionChange, HideMissionGuide, LangChange, WorldChangeOver})
        Listen(type, &*topMissionPanel, &TopMissionPanel::Rebuild);
    Listen(MissionValueChange, &*topMissionPanel, &TopMissionPanel::OnProgress);
    Listen(MissionComplete, &*topMissionPanel, &TopMissionPanel::OnMissionComplete);
    // WorldChangeOver has two listeners here: the mission panel rebuilds itself, and OnWorldChange
    // refreshes other areas.
    Listen(WorldChangeOver, &BattleWindow::OnWorldChange);
    Listen(MissionTip, &battleBottomProxy->btnMissionProxy, &BtnMissionProxy::RefreshTip);
    Listen(MgrCardCountChange, &*battleRightBottomProxy, &BattleRightBottomProxy::RefreshManagers);
}

void BattleWindow::OnUpdate()
{
    if (!HasOpen())
        return;
    battleADBtnProxy->Update();
    battleInterADProxy->Update();
    battleBottomProxy->buttonOrderProxy.Update();
    battleRightBottomProxy->Update();
    if (FactoryViewMgr& views = FactoryViewMgr::Instance(); views.FramingDue())
        views.FrameDue();
}

std::vector<Box> BattleWindow::Bars() const
{
    std::vector<Box> boxes;
    if (!HasOpen())
        return boxes;
    for (const SceneObject* bar : bars) {
        if (const std::optional<Box> box = Ui::ScreenBox(*bar); box && bar->IsShown())
            boxes.push_back(*box);
    }
    // The parent's visibility is tested and not the timer's own, so the place stays reserved while
    // no order runs.
    if (const std::optional<Box> box = Ui::ScreenBox(*orderTimer); box && orderTimer->Parent()->IsShown())
        boxes.push_back(*box); // an accepted order brings it out
    if (const std::optional<Box> box = Ui::ScreenBox(*speedUps); box && speedUps->IsShown())
        boxes.push_back(SpeedUpsAtFullest(*box));
    return boxes;
}

Box BattleWindow::SpeedUpsAtFullest(const Box& column) const
{
    // The column grows and shrinks as offers and boosts come and go: one tile for the aircraft, one for each boost,
    // showing it or its time left, and one for the interstitial's gift.
    const SceneObject& content = speedUps->At("Content");
    const auto boosts = std::ranges::count_if(content.Children(),
                                              [](const SceneObject* tile) { return !tile->Name().ends_with("Time"); });
    // The column's children include Content itself, which the 1 takes off again. Three boosts in
    // Content and two other children give 3 + 3 - 1 = 5 tiles.
    const auto tiles = static_cast<float>(boosts + std::ssize(speedUps->Children()) - 1);
    const SceneObject& tile = *content.Children().front();
    const std::optional<Box> shown = Ui::ScreenBox(tile);
    const UiRect* rect = tile.Get<UiRect>();
    const float units = rect ? rect->LocalBox().Size().y : 0;
    if (!shown || units <= 0)
        return {{column.min.x, 0}, column.max}; // all of its side down to the bottom
    // The tile's height in pixels over its height in layout units converts the spacing: 10 units,
    // with a tile of 100 pixels and 50 units, make 20 pixels.
    const float spacing = speedUps->Require<Layout>().spacing.y * shown->Size().y / units;
    const float fullest = tiles * shown->Size().y + (tiles - 1) * spacing;
    // y counts up from the bottom, so the column hangs from max.y and grows by lowering min.y.
    // Five such tiles need 5 * 100 + 4 * 20 = 580 pixels: under a top at 1500 the box reaches down
    // to 920, or lower if the column already does.
    return {{column.min.x, std::min(column.min.y, column.max.y - fullest)}, column.max};
}

void BattleWindow::OnWorldChange()
{
    battleBottomProxy->Refresh();
    battleADBtnProxy->RefreshAtWorldChange();
    battleTopProxy->Refresh();
}

} // namespace tide
