#include "framework/save/SaveNotice.h"

#include "engine/core/Time.h"
#include "engine/services/Preferences.h"
#include "framework/states/GameStateMgr.h"
#include "framework/windows/MsgTipWindow.h"

#include <fmt/format.h>

#include <cstring>

namespace tide {

void SaveNotice::Update()
{
    const GameState state = GameStateMgr::Instance().curState;
    if (state == GameState::None || state == GameState::Loading)
        return;

    if (!std::exchange(toldLostSave, true) && !Preferences::LostSave().empty())
        MsgTipWindow::ShowTip(fmt::format("The save was damaged and is kept as {}", Preferences::LostSave()));

    const int error = Preferences::FlushError();
    secondsSinceTold += Time::UnscaledDelta();
    if (error != 0 && (!toldFailing || secondsSinceTold >= RetellEvery)) {
        MsgTipWindow::ShowTip(fmt::format("Progress can't be saved: {}", std::strerror(error)));
        secondsSinceTold = 0;
    } else if (error == 0 && toldFailing) {
        MsgTipWindow::ShowTip("Progress is saved again.");
    }
    toldFailing = error != 0;
}

} // namespace tide
