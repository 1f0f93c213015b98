#include "screens/main/BattleWindow.h"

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
         {"Root/Top/Btn_map", "Root/Top/TopPanel", "Root/Top/Btn_settings", "Root/Top/TopLayout/AD_Up",
          "Root/Top/TopLayout/Mission/bg", "Root/Bottom/LeftBottom/Order", "Root/Bottom/LeftBottom/Btns",
          "Root/Bottom/btnDoubleRV", "Root/Bottom/RightBottom/BtnManagers/bg", "Root/Bottom/RightBottom/BtnChest/bg"})
        bars.push_back(&At(bar));
    orderTimer = &At("Root/Bottom/LeftBottom/Order/Image");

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
    for (const SendType type : {GoldChange, DiamondChange})
        Listen(type, &*battleTopProxy, &BattleTopProxy::Refresh);
    for (const SendType type :
         {RefreshNewOrder, OrderOutTime, AcceptOrder, GetOrderReward, OrderGiveUp, OrderProcessChange})
        Listen(type, &*battleBottomProxy, &BattleLeftBottomProxy::Refresh);
    for (const SendType type : {MissionChange, HideMissionGuide, LangChange, WorldChangeOver})
        Listen(type, &*topMissionPanel, &TopMissionPanel::Rebuild);
    Listen(MissionValueChange, &*topMissionPanel, &TopMissionPanel::OnProgress);
    Listen(MissionComplete, &*topMissionPanel, &TopMissionPanel::OnMissionComplete);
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
    if (FactoryViewMgr& views = FactoryViewMgr::Instance(); views.arrivalToFrame)
        views.FrameArrival();
}

std::vector<Box> BattleWindow::Bars() const
{
    std::vector<Box> boxes;
    if (!HasOpen())
        return boxes;
    const auto add = [&](const SceneObject& bar) {
        if (const std::optional<Box> box = Ui::ScreenBox(bar))
            boxes.push_back(*box);
    };
    for (const SceneObject* bar : bars) {
        if (bar->IsShown())
            add(*bar);
    }
    if (orderTimer->Parent()->IsShown())
        add(*orderTimer); // an accepted order brings it out
    return boxes;
}

void BattleWindow::OnWorldChange()
{
    battleBottomProxy->Refresh();
    battleADBtnProxy->RefreshAtWorldChange();
    battleTopProxy->Refresh();
}

} // namespace tide
