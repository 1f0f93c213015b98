/*
 * Alternates between draining SDL's event queue and running one frame of the game, or sleeping
 * while the window has no focus. Pointer input, frames and the screen saver all depend on
 * hasFocus, which changes only in SetFocus. The viewport is fitted anew before each frame, and
 * pointer events are mapped with the one from the last fit.
 */
#include "engine/host/MainLoop.h"

#include "engine/Engine.h"
#include "engine/core/Screen.h"
#include "engine/host/QuitSignals.h"
#include "engine/services/Audio.h"
#include "engine/services/Device.h"
#include "engine/services/Preferences.h"

#include <SDL.h>

namespace tide {
namespace {

constexpr int LongestSleep = 1000; // milliseconds without focus, after which a failed flush gets its next try

} // namespace

MainLoop::MainLoop(GlWindow& window) : window(window)
{
    FitScreen();
}

void MainLoop::Run()
{
    clock.Lap();
    while (true) {
        for (SDL_Event event; SDL_PollEvent(&event);)
            Handle(event);
        if (quitting || QuitSignals::HaveCome())
            break;

        ObeyDeviceWishes();
        if (hasFocus)
            RunFrame();
        else
            Sleep();
    }

    // Without focus the game has saved already. Told again, it would take this moment for the start of its time away.
    if (hasFocus)
        Engine::Quit();
}

void MainLoop::RunFrame()
{
    const float seconds = clock.Lap();
    FitScreen();
    Engine::Frame(seconds);
    renderer.Draw(viewport.frame.x, viewport.frame.y);
    hasPicture = true;
    Show();
    Preferences::FlushWhenDue(seconds);
    clock.WaitOutFrame(window.RefreshRate());
}

void MainLoop::Sleep()
{
    // Given no event to fill, SDL leaves the one that woke it in the queue, where Run polls it on
    // its next turn.
    SDL_WaitEventTimeout(nullptr, LongestSleep);
    // Taking the lap here also keeps the time slept out of the seconds of the next frame.
    Preferences::FlushWhenDue(clock.Lap());
}

void MainLoop::Handle(const SDL_Event& event)
{
    if (event.type == SDL_QUIT)
        quitting = true;
    else if (event.type == SDL_WINDOWEVENT)
        HandleWindowEvent(event.window);
    else if (hasFocus)
        pointerEvents.Handle(event, viewport, window.SizeInPoints());
}

void MainLoop::HandleWindowEvent(const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        SetFocus(true);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        SetFocus(false);
        break;
    case SDL_WINDOWEVENT_EXPOSED:
        // With focus, the next frame redraws the window anyway.
        if (!hasFocus)
            Show();
        break;
    }
}

void MainLoop::SetFocus(bool value)
{
    // A repeat of the state already known stops here, so the game hears of each change once.
    if (std::exchange(hasFocus, value) == value)
        return;
    if (!hasFocus)
        pointerEvents.Cancel();
    Audio::SetPaused(!hasFocus);
    Engine::SetFocus(hasFocus);
}

void MainLoop::FitScreen()
{
    viewport = Viewport::Fit(window.SizeInPixels());
    Screen::Resize(viewport.frame.x, viewport.frame.y);
}

void MainLoop::ObeyDeviceWishes()
{
    const Device& device = Device::Instance();
    // Still empty on the first turn, verticalSync differs from true and false alike, so the window
    // is set at least once.
    if (std::exchange(verticalSync, device.verticalSync) != device.verticalSync)
        window.SetVerticalSync(device.verticalSync);

    if (device.keepAwake && hasFocus) // both calls return at once when nothing changes
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void MainLoop::Show()
{
    // The window can lose focus and be exposed before its first frame is drawn.
    if (!hasPicture)
        return;
    const glm::ivec2 size = window.SizeInPixels();
    renderer.Present(size.x, size.y);
    window.Swap();
}

} // namespace tide
