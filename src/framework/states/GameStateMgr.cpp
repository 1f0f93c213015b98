#include "framework/states/GameStateMgr.h"

#include "engine/core/Log.h"
#include "framework/Hooks.h"
#include "framework/input/PlayerInputMgr.h"
#include "framework/states/GameUpdateMgr.h"
#include "framework/windows/LoadingWindow.h"

#include <utility>

namespace tide {
namespace {

constexpr int GroupsClosedOnSwitch = 6;

void EnterMain()
{
    PlayerInputMgr::Instance().ChangeState(PlayerInputEnum::GameState);
    GameUpdateMgr::Instance().SwitchState(std::make_shared<GameUpdate>());
    FrameworkHooks::Instance().openMainScreen();
    FrameworkHooks::Instance().startBattle();
}

} // namespace

void GameStateMgr::IntoGame()
{
    SwitchState(FrameworkHooks::Instance().initGuide() ? GameState::Guide : GameState::Main);
}

void GameStateMgr::SwitchState(GameState state)
{
    if (state == curState)
        Log::Error("The Same State, Please Check Code");
    preState = std::exchange(curState, state);
    for (int group = 0; group < GroupsClosedOnSwitch; ++group)
        WindowMgr::CloseGroupWindow(group);

    if (state == GameState::Loading)
        WindowMgr::OpenWindow<LoadingWindow>();
    else if (state == GameState::Main)
        EnterMain();
    else if (state == GameState::Guide)
        FrameworkHooks::Instance().startGuide();
    else if (!IsEnumMember(state))
        Log::Error("Undefined:{}", EnumName(state));
}

} // namespace tide
