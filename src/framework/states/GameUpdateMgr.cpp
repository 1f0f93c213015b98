#include "framework/states/GameUpdateMgr.h"

#include "framework/Hooks.h"

namespace tide {

void GameUpdate::Update()
{
    FrameworkHooks::Instance().updateMain();
}
void GuideUpdate::Update()
{
    FrameworkHooks::Instance().updateGuide();
}

void GameUpdateMgr::Update()
{
    if (const auto state = curState) // a copy: the guide's last step replaces the state from inside its update
        state->Update();
}

} // namespace tide
