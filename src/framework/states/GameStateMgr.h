// The coarse state of the game: loading, the first-play guide, or normal play.
#pragma once

#include "engine/core/NamedEnum.h"
#include "engine/core/Singleton.h"

namespace tide {

NAMED_ENUM(GameState, None, Loading, Main, Battle, GameOver, Guide);

class GameStateMgr : public Singleton<GameStateMgr> {
public:
    /// The end of start-up: Guide at the very first start, else Main.
    void IntoGame();
    /// Closes the windows of groups 0 to 5, then enters the state.
    void SwitchState(GameState state);

    GameState curState = GameState::None;
    GameState preState = GameState::None;
};

} // namespace tide
