// Events in, a frame of the game, a picture out, until the player quits.
#pragma once

#include "engine/host/FrameClock.h"
#include "engine/host/GlWindow.h"
#include "engine/host/PointerEvents.h"
#include "engine/render/Renderer.h"

#include <optional>

struct SDL_WindowEvent;

namespace tide {

/// As on a phone, no frames run while the window lacks focus: the game pays for time away, and must not also play it.
class MainLoop {
public:
    explicit MainLoop(GlWindow& window);

    /// Returns once the window is closed, or a signal to end has come (see QuitSignals.h), and the game has been told.
    void Run();

private:
    void RunFrame();
    void Sleep();
    void Handle(const SDL_Event& event);
    void HandleWindowEvent(const SDL_WindowEvent& event);
    void SetFocus(bool value);
    void FitScreen();
    void ObeyDeviceWishes();
    void Show();

    GlWindow& window;
    Renderer renderer;
    Viewport viewport;
    PointerEvents pointerEvents;
    FrameClock clock;
    std::optional<bool> verticalSync; // as last set
    bool hasFocus = true;
    bool hasPicture = false;
    bool quitting = false;
};

} // namespace tide
