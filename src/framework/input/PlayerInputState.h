// The input states. A press that lands on the UI never reaches the world.
#pragma once

#include "engine/core/Math.h"

namespace tide {

class PlayerInputState {
public:
    virtual ~PlayerInputState() = default;
    virtual void Update() = 0;
};

/// The world takes no input, while the guide shows its overlay.
class BlockInput final : public PlayerInputState {
public:
    void Update() override {}
};

/// Taps reach the world as `PlayerClick`, but the camera stays put.
class JustAutolv : public PlayerInputState {
public:
    void Update() override;

private:
    Vec3 downPos{};
};

/// Normal play: taps, and a camera that follows drags and pinches.
class GasmeState final : public JustAutolv {
public:
    void Update() override;
};

} // namespace tide
