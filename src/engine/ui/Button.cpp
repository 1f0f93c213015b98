/*
 * Turns pointer events into a push that moves in and springs back, and passes clicks on. Receive
 * decides when the button is pushed, and SetPushed records the time and depth of that change.
 * Depth works out the present position from those two whenever the scale or tint is asked for, so
 * nothing has to run per frame.
 */
#include "engine/ui/Button.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace tide {
namespace {

constexpr float PushSeconds = 0.04f;
constexpr float SpringDecay = 13;     // per second
constexpr float SpringFrequency = 24; // radians per second
constexpr float PushedShade = 0.12f;

} // namespace

void Button::Receive(PointerEvent event)
{
    switch (event) {
    case PointerEvent::Down:
    case PointerEvent::Up:
        held = event == PointerEvent::Down && interactable;
        SetPushed(held);
        break;
    case PointerEvent::Enter:
    case PointerEvent::Exit:
        // Exit releases the button but leaves `held` set, so a finger that slides back on pushes
        // it in again.
        SetPushed(held && event == PointerEvent::Enter);
        break;
    case PointerEvent::Click:
        if (interactable)
            onClick();
        break;
    }
}

float Button::DrawnScale() const
{
    return 1 + (pressScale - 1) * Depth();
}

Colour Button::DrawnTint() const
{
    if (!interactable)
        return disabledTint;
    // The spring swings below zero, which would otherwise brighten the image past its own colour.
    const float light = pressScale == 1 ? 1 : 1 - PushedShade * std::max(Depth(), 0.f);
    return {light, light, light, 1};
}

void Button::OnHide()
{
    Control::OnHide();
    held = pushed = false;
    depthAtChange = 0;
}

float Button::Depth() const
{
    const float seconds = float(Time::UnscaledNow() - changeTime);
    if (pushed)
        return std::min(depthAtChange + seconds / PushSeconds, 1.f);
    return depthAtChange * std::exp(-SpringDecay * seconds) * std::cos(SpringFrequency * seconds);
}

void Button::SetPushed(bool down)
{
    if (down == pushed)
        return;
    // Depth() reads the old `changeTime` and `pushed`, so it must come before both are set. A
    // press during the spring then starts from where the button is.
    depthAtChange = down ? Depth() : 1; // even the briefest tap is seen to spring back
    changeTime = Time::UnscaledNow();
    pushed = down;
}

} // namespace tide
