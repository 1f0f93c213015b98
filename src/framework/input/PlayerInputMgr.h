// How the pointer acts on the 3D world: a stack of input states, of which only the top one is ticked.
#pragma once

#include "engine/core/NamedEnum.h"
#include "engine/core/Singleton.h"
#include "framework/input/PlayerInputState.h"
#include "framework/tools/Tool.h"

#include <map>
#include <memory>
#include <vector>

namespace tide {

NAMED_ENUM(PlayerInputEnum, BlockInput, GuideInput, GameState);

class PlayerInputMgr : public Singleton<PlayerInputMgr> {
public:
    void Init();
    void Update();

    /// Registers the one state object of a kind.
    void LogStates(PlayerInputEnum kind, std::unique_ptr<PlayerInputState> state);
    void PushState(PlayerInputEnum kind);
    /// Replaces the top state.
    void ChangeState(PlayerInputEnum kind);

    /// Whether the top state ignores the world altogether.
    bool IsBlocked() const
    {
        return !inputStack.empty() && inputStack.back() == Registered(PlayerInputEnum::BlockInput);
    }

    /// What the last press landed on.
    tide::ClickMesWithUI ClickMesWithUI;

private:
    PlayerInputState* Registered(PlayerInputEnum kind) const;

    std::map<PlayerInputEnum, std::unique_ptr<PlayerInputState>> logState;
    std::vector<PlayerInputState*> inputStack;
};

} // namespace tide
