// The last step of every frame, which differs between normal play and the first-play guide.
#pragma once

#include "engine/core/Singleton.h"

#include <memory>

namespace tide {

class GameUpdateState {
public:
    virtual ~GameUpdateState() = default;
    virtual void Update() = 0;
};

/// Normal play: offers, their timers and the one-off guides.
class GameUpdate final : public GameUpdateState {
public:
    void Update() override;
};

/// The first-play guide: only its current step.
class GuideUpdate final : public GameUpdateState {
public:
    void Update() override;
};

class GameUpdateMgr : public Singleton<GameUpdateMgr> {
public:
    void SwitchState(std::shared_ptr<GameUpdateState> state) { curState = std::move(state); }
    void Update();

private:
    std::shared_ptr<GameUpdateState> curState;
};

} // namespace tide
