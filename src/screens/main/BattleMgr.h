// The start of normal play, once the main screen is up.
#pragma once

#include "engine/core/Singleton.h"

namespace tide {

enum class BattleState { Wait, Game, Pause, WaitRevive, GameOver };

class BattleMgr : public Singleton<BattleMgr> {
public:
    /// Greets the player with what is due: offline earnings, and the daily sign-in.
    void StartBattle();

    BattleState state = BattleState::Wait;
};

} // namespace tide
