#include "screens/main/BattleWindow.h"

#include "screens/settings/SettingWindow.h"
#include "screens/worlds/WorldWindow.h"

namespace tide {

void BattleWindow::InitCtrl()
{
    battleADBtnProxy.emplace(Root());
    battleBottomProxy.emplace(Root());
    battleRightBottomProxy.emplace(Root());
    battleInterADProxy.emplace(Root());
    battleTopProxy.emplace(Root());
    topMissionPanel.emplace(At("Root/Top/TopLayout/Mission"));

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
}

void BattleWindow::OnWorldChange()
{
    battleBottomProxy->Refresh();
    battleADBtnProxy->RefreshAtWorldChange();
    battleTopProxy->Refresh();
}

} // namespace tide
