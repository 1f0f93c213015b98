/*
 * Translates SDL's events into calls that queue input for the game, in the pixels of the
 * viewport's frame. The mouse events carry presses, moves and releases, while fingers are tracked
 * apart and reported only as a pair. The wheel goes to a scroll view under the last known pointer,
 * or else stands in for a pinch.
 */
#include "engine/host/PointerEvents.h"

#include "engine/core/Input.h"
#include "engine/ui/Ui.h"

#include <SDL.h>

#include <algorithm>

namespace tide {
namespace {

constexpr float PinchPerNotch = 0.3f; // screen widths
constexpr size_t PinchFingers = 2;

} // namespace

// SDL reports the first finger as a mouse too, so the fingers' own events matter only for pinching.
void PointerEvents::Handle(const SDL_Event& event, const Viewport& viewport, Vec2 windowPoints)
{
    switch (event.type) {
    case SDL_MOUSEMOTION:
        pointer = viewport.ScreenPoint(Vec2(event.motion.x, event.motion.y) / windowPoints);
        Input::QueueMove(pointer);
        break;
    case SDL_MOUSEBUTTONDOWN:
        pointer = viewport.ScreenPoint(Vec2(event.button.x, event.button.y) / windowPoints);
        // A press on the bars is dropped, but the release below counts anywhere, so a drag that
        // ends over a bar still ends.
        if (event.button.button == SDL_BUTTON_LEFT && viewport.Contains(pointer))
            Input::QueuePress(pointer);
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            Input::QueueRelease();
        break;
    case SDL_MOUSEWHEEL:
        TurnWheel(event.wheel.preciseY, viewport);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        HandleFinger(event, viewport);
        break;
    }
}

void PointerEvents::Cancel()
{
    // Fingers are queued only as a pair, so there is a pair to lift only when two are down.
    if (fingers.size() == PinchFingers)
        Input::QueueFingersLifted();
    fingers.clear();
    Input::QueueRelease();
}

void PointerEvents::TurnWheel(float notches, const Viewport& viewport) const
{
    if (Ui::IsOverScrollView(pointer))
        Input::QueueWheel(notches);
    else if (notches != 0)
        Input::QueuePinch(notches * PinchPerNotch * viewport.frame.x);
}

void PointerEvents::HandleFinger(const SDL_Event& event, const Viewport& viewport)
{
    // SDL gives a finger's place as a fraction of the window already, so nothing is divided here
    // as for the mouse.
    const Finger finger{event.tfinger.fingerId, viewport.ScreenPoint({event.tfinger.x, event.tfinger.y})};
    const auto known = std::ranges::find(fingers, finger.id, &Finger::id);
    if (known == fingers.end()) {
        // A third finger is never stored, so its later motion and release are unknown and end here
        // too, even once one of the pair has lifted.
        if (event.type != SDL_FINGERDOWN || fingers.size() == PinchFingers)
            return;
        fingers.push_back(finger);
    } else if (event.type == SDL_FINGERUP) {
        // Must come before the erase, after which the pair can no longer be told from a single
        // finger.
        if (fingers.size() == PinchFingers)
            Input::QueueFingersLifted();
        fingers.erase(known);
    } else {
        *known = finger;
    }

    if (fingers.size() == PinchFingers)
        Input::QueueFingers(fingers[0].point, fingers[1].point);
}

} // namespace tide
