#include "app/Launch.h"

#include "cards/CEOMgr.h"
#include "cards/ManagerCardMgr.h"
#include "cards/ManagerCardReader.h"
#include "engine/Engine.h"
#include "engine/services/Device.h"
#include "framework/Version.h"
#include "framework/bus/Send.h"
#include "framework/input/PlayerInputMgr.h"
#include "framework/pools/ObjectPool.h"
#include "framework/save/LocalSave.h"
#include "framework/save/SaveNotice.h"
#include "framework/scene/CoDelegator.h"
#include "framework/settings/SettingsMgr.h"
#include "framework/settings/SoundMgr.h"
#include "framework/states/GameStateMgr.h"
#include "framework/states/GameUpdateMgr.h"
#include "framework/tables/RefDataMgr.h"
#include "framework/time/TimeMgr.h"
#include "framework/time/TimeUpdateGapMgr.h"
#include "framework/tools/ToolMgr.h"
#include "guide/chains/GuideChainMgr.h"
#include "monetisation/AcceleratedMgr.h"
#include "monetisation/CallADMgr.h"
#include "monetisation/GradeMgr.h"
#include "monetisation/JqAdMgr.h"
#include "monetisation/MesUploadMgr.h"
#include "monetisation/NotAdsMgr.h"
#include "monetisation/RateMgr.h"
#include "screens/boosts/BoostMgr.h"
#include "screens/chests/ChestMgr.h"
#include "screens/fly/OwedRewards.h"
#include "screens/fly/ShowFlyEffectMgr.h"
#include "screens/idle/AchievementMgr.h"
#include "screens/idle/SpinMgr.h"
#include "screens/missions/MissionMgr.h"
#include "screens/offline/OfflineMgr.h"
#include "screens/shop/ShopMgr.h"
#include "screens/sign_in/SignMgr.h"
#include "simulation/currency/CurrencyMgr.h"
#include "simulation/currency/ProductIncomeMgr.h"
#include "simulation/factory/FactoryMgr.h"
#include "simulation/factory/FactoryUnlockMgr.h"
#include "simulation/levels/LVMgr.h"
#include "simulation/routes/AstarMgr.h"
#include "simulation/routes/LineMgr.h"
#include "simulation/routes/PosMgr.h"
#include "views/scene/FactoryViewMgr.h"

namespace tide {

void Launch::OnCreate()
{
    Log::Info(" Factory Version:{}", AppVersion);
    Object().GetOrAdd<CoDelegator>();
    Object().GetOrAdd<SoundMgr>();
    Device::Instance().keepAwake = true;
    Device::Instance().verticalSync = true;
}

void Launch::OnStart()
{
    CoDelegator::Coroutine(InitClient());
}

Routine Launch::InitClient()
{
    try {
        GameStateMgr::Instance().SwitchState(GameState::Loading);
        co_await RefDataMgr::Instance().Init();
        InitLogic();
    } catch (const std::exception& error) {
        // Half a game would sit behind the loading window for ever, and save half of its state over the player's.
        Engine::Abort(fmt::format("the game's files are damaged: {}", error.what()));
    }
}

// The order matters: a manager may read those before it, and hears only the messages sent after its own Init.
void Launch::InitLogic()
{
    // Speed-ups, paths, levels and routes
    AcceleratedMgr::Instance().Init();
    CallADMgr::Instance().Init();
    AstarMgr::Instance().Init();
    LVMgr::Instance().InitDic();
    LineMgr::Instance().Init();
    PosMgr::Instance().Init();

    // The offer gate and the chests
    JqAdMgr::Instance().Init();
    NotAdsMgr::Instance().init();
    ChestMgr::Instance().Init();

    SettingsMgr::Instance().Init();
    ObjectPool::Instance().Init();

    // Purses, boosts and cards
    GradeMgr::Instance().Init();
    CurrencyMgr::Instance().Init();
    CEOMgr::Instance().Init();
    AchievementMgr::Instance().Init();
    BoostMgr::Instance().Init();
    ManagerCardMgr::Instance().Init();
    ToolMgr::DelayCallBack([] { ManagerCardReader::Instance().Init(); }, ManagerCardReader::StartDelay);

    // Shop, sign-in and offline earnings
    ShopMgr::Instance().Init();
    SpinMgr::Instance().Init();
    SignMgr::Instance().Init();
    OfflineMgr::Instance().Init();

    // The factories
    FactoryMgr::Instance().Init();

    RateMgr::Instance().Init();
    TimeMgr::Instance().Init();
    ProductIncomeMgr::Instance().Init();

    PlayerInputMgr::Instance().Init();

    // Missions, unlocks, what the last run left owing, and flying icons
    MissionMgr::Instance().Init();
    MesUploadMgr::Instance().Init();
    FactoryUnlockMgr::Instance().Init();
    OwedRewards::Instance().Init();
    ShowFlyEffectMgr::Instance().init();

    // The views, and the guides that point at them
    FactoryViewMgr::Instance().Init();
    GuideChainMgr::Instance().init();

    GameStateMgr::Instance().IntoGame();
    SoundMgr::PlayMusic("bgm");
}

void Launch::OnUpdate()
{
    TimeMgr::Instance().Update();
    if (GameStateMgr::Instance().curState == GameState::None)
        return;
    TimeUpdateGapMgr::Instance().Update();

    // The model first, then the views that mirror it.
    FactoryMgr::Instance().Update();
    BoostMgr::Instance().Update();
    OfflineMgr::Instance().Update();
    FactoryViewMgr::Instance().Update();

    PlayerInputMgr::Instance().Update();

    GameUpdateMgr::Instance().Update();
    SaveNotice::Instance().Update();
}

void Launch::OnFocus(bool hasFocus)
{
    OfflineMgr::Instance().OnPause(!hasFocus);
    if (!hasFocus)
        SaveData();
}

void Launch::OnQuit()
{
    OfflineMgr::Instance().OnQuit();
    SaveData();
}

void Launch::SaveData()
{
    Send::SendMsgToEach(SendType::SaveGame); // one listener's fault costs only its own part of the save
    LocalSave::SaveAll();
}

} // namespace tide
