/*
 * Fills each layer's hook table with functions that reach into higher layers, so the lower ones
 * can call up without including them. ConnectHooks picks a Connect overload by the type of each
 * table. The lambdas capture nothing and look up their managers when called, so connecting creates
 * no manager and every answer is current. The tables must be filled before the code that calls
 * through them runs, which is why StartGame connects them ahead of its templates.
 */
#include "app/Wiring.h"

#include "cards/Hooks.h"
#include "cards/ManagerCardReader.h"
#include "framework/Hooks.h"
#include "guide/GuideMgr.h"
#include "guide/chains/GuideChainMgr.h"
#include "monetisation/CallADMgr.h"
#include "monetisation/FreeCashMgr.h"
#include "monetisation/Hooks.h"
#include "screens/boosts/BoostMgr.h"
#include "screens/main/BattleMgr.h"
#include "screens/main/BattleWindow.h"
#include "screens/offers/DoubleRewardWindow.h"
#include "screens/offers/FreeCashWindow.h"
#include "screens/offline/OfflineMgr.h"
#include "screens/orders/OrderWindow.h"
#include "screens/shop/ShopWindow.h"
#include "screens/upgrades/AutoAreaUpgradeWindow.h"
#include "simulation/Hooks.h"
#include "simulation/currency/ProductIncomeMgr.h"
#include "views/Hooks.h"
#include "views/camera/CameraCTR.h"
#include "views/scene/FactoryViewMgr.h"

namespace tide {
namespace {

/// The last step of each frame in normal play: speed-ups, their offers, free cash, double income, one-off guides.
void UpdateMain()
{
    // Speed-ups advance first, so the steps after them in the same frame see their new state.
    AcceleratedMgr::Instance().OnUpdate();
    CallADMgr::Instance().Update();
    FreeCashMgr::Instance().Update();
    ProductIncomeMgr::Instance().Update();
    GuideChainMgr::Instance().Update();
}

// Shared by the framework and simulation tables, so both layers get the same figure for a skill.
float SkillEffect(int worldID, ManagerCardType department, ManagerCardSkill skill)
{
    return ManagerCardReader::Instance().GetProfit(worldID, department, skill);
}

void Connect(FrameworkHooks& hooks)
{
    // Sets the guide up and reports in the same call whether the player is in it, so the flag is
    // read only after init has run.
    hooks.initGuide = [] {
        GuideMgr::Instance().init();
        return GuideMgr::Instance().inGuide;
    };
    hooks.startGuide = [] { GuideMgr::Instance().GuideStart(); };
    hooks.updateGuide = [] { GuideMgr::Instance().Update(); };
    hooks.openMainScreen = [] { WindowMgr::OpenWindow<BattleWindow>(); };
    hooks.startBattle = [] { BattleMgr::Instance().StartBattle(); };
    hooks.updateMain = UpdateMain;
    hooks.updateCamera = [] { CameraCTR::Instance().CameraUpdate(); };
    hooks.skillEffect = SkillEffect;
}

void Connect(SimulationHooks& hooks)
{
    hooks.skillEffect = SkillEffect;
    hooks.speedUpRate = [](AcceleratedType type) { return AcceleratedMgr::Instance().GetAcceleteRate(type); };
    hooks.speedUpRuns = [](AcceleratedType type) { return AcceleratedMgr::Instance().inAcceleta(type); };
    hooks.boostMul = [] { return BoostMgr::Instance().GetTotalMul(); };
    hooks.grantDoubleIncomeDiamonds = [](int diamonds) { DoubleRewardWindow::Instance().ShowDiamond(diamonds); };
    hooks.refreshDoubleIncomeHint = [] { DoubleRewardWindow::Instance().RefreshDiamond(); };
    // Gives null while no factory view is current, for instance before the first is shown, so a
    // caller must check before using the object.
    hooks.sceneOnScreen = [] {
        const FactoryView* scene = FactoryViewMgr::Instance().currentFactoryView;
        return scene ? &scene->ItemGO : nullptr;
    };
    hooks.showObstacles = [](int factoryID, bool shown) {
        // The lookup uses at, so an id without a view throws instead of adding an empty entry.
        FactoryViewMgr::Instance().factoryViewDic.at(factoryID).ShowObstacles(shown);
    };
    hooks.stopCameraFocus = [] { CameraCTR::Instance().StopFocus(); };
}

void Connect(CardHooks& hooks)
{
    hooks.openChestShop = [] {
        // The upgrade window closes before the shop opens, so it does not stay open behind the
        // chest page.
        WindowMgr::CloseWindow<AutoAreaUpgradeWindow>();
        ShopWindow::OpenWindow(ShopPageType::Chest);
    };
}

void Connect(MonetisationHooks& hooks)
{
    // Reads the flag at each call. A value copied here would be stale, as connecting happens
    // before the guide is set up.
    hooks.inGuide = [] { return GuideMgr::Instance().inGuide; };
}

void Connect(ViewHooks& hooks)
{
    hooks.openAreaUpgrade = AutoAreaUpgradeWindow::Open;
    hooks.closeAreaUpgrade = [] { WindowMgr::CloseWindow<AutoAreaUpgradeWindow>(); };
    hooks.focusAreaUpgrade = [](SceneObject& worker) { AutoAreaUpgradeWindow::Instance().focus = worker; };
    hooks.openOrder = OrderWindow::Open;
    hooks.openFreeCash = FreeCashWindow::Open;
    hooks.marketingFactor = [] { return OfflineMgr::Profit; };
    // Asks the main window each time, so the camera code works with the bars as they are at that
    // moment.
    hooks.screenBars = [] { return BattleWindow::Instance().Bars(); };
}

} // namespace

void ConnectHooks()
{
    Connect(FrameworkHooks::Instance());
    Connect(SimulationHooks::Instance());
    Connect(CardHooks::Instance());
    Connect(MonetisationHooks::Instance());
    Connect(ViewHooks::Instance());
}

} // namespace tide
