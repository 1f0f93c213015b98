// Turns the mouse, the wheel and fingers into the game's input.
#pragma once

#include "engine/host/Viewport.h"

#include <cstdint>
#include <vector>

union SDL_Event;

namespace tide {

class PointerEvents {
public:
    /// Ignores events of other kinds. `windowPoints` is the window's size in the units of mouse events.
    void Handle(const SDL_Event& event, const Viewport& viewport, Vec2 windowPoints);
    /// Lifts everything, since a window without focus never hears of the release.
    void Cancel();

private:
    struct Finger {
        std::int64_t id;
        Vec2 point;
    };

    void TurnWheel(float notches, const Viewport& viewport) const;
    void HandleFinger(const SDL_Event& event, const Viewport& viewport);

    Vec2 pointer{0};
    std::vector<Finger> fingers; // the first two that are down
};

} // namespace tide
