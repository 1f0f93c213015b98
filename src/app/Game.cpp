/*
 * Starts the game and answers its host's questions about it. StartGame prepares what the templates
 * rely on, then creates the scene; the queries read the state and window managers afresh at each
 * call.
 */
#include "app/Game.h"

#include "app/Launch.h"
#include "app/Wiring.h"
#include "engine/templates/Templates.h"
#include "framework/Components.h"
#include "framework/states/GameStateMgr.h"
#include "framework/windows/WindowMgr.h"
#include "monetisation/Components.h"
#include "screens/Components.h"
#include "views/ViewComponents.h"

namespace tide {

void RegisterGameTags()
{
    RegisterFrameworkComponents();
    RegisterMonetisationComponents();
    RegisterViewComponents();
    RegisterScreenComponents();
    Templates::RegisterComponent<Launch>("Launch");
}

void StartGame()
{
    // Names and hooks come before the templates, whose components may need both as soon as they
    // are created.
    RegisterGameTags();
    ConnectHooks();
    Templates::Instantiate("Kestrane/Boot");
    Templates::Instantiate("Scene/Main");
}

bool GameIsLoaded()
{
    const GameState state = GameStateMgr::Instance().curState;
    // None must count as not loaded too, or a game that has yet to enter Loading would pass for a
    // loaded one.
    return state != GameState::None && state != GameState::Loading;
}

std::string GameStateName()
{
    return EnumName(GameStateMgr::Instance().curState);
}
std::vector<std::string> OpenWindowNames()
{
    return WindowMgr::OpenList();
}

bool OpenWindowByName(const std::string& className)
{
    WindowMgr::OpenWindow(className);
    // Asks afterwards, so a window that was already open also gives true.
    return WindowMgr::IsOpen(className);
}

} // namespace tide
