#include "engine/core/Input.h"

#include "engine/core/Screen.h"

namespace tide {

void Input::QueuePinch(float pixels)
{
    std::deque<Event>& events = Instance().events;
    const std::size_t count = events.size();
    if (count >= 2 && events[count - 1].kind == Event::FingersLifted && events[count - 2].kind == Event::Fingers) {
        // A spinning wheel adds to the pinch that is still waiting, or the zoom would lag far behind it.
        events[count - 2].second.y += pixels;
        return;
    }
    constexpr float StartGap = 10000; // pixels; wide enough that the fingers never cross
    const Vec2 first = Screen::Size() / 2.f;
    QueueFingers(first, first + Vec2(0, StartGap));
    QueueFingers(first, first + Vec2(0, StartGap + pixels));
    QueueFingersLifted();
}

void Input::BeginFrame()
{
    Input& input = Instance();
    input.down = input.up = false;
    input.wheel = 0;
    for (Touch& touch : input.touches)
        touch.phase = TouchPhase::Stationary;

    while (!input.events.empty()) {
        const Event event = input.events.front();
        if (event.kind == Event::FingersLifted && input.touches[1].phase == TouchPhase::Moved)
            break; // the last movement of a pinch gets a frame of its own
        input.events.pop_front();
        if (!input.Apply(event))
            break;
    }
}

bool Input::Apply(const Event& event)
{
    switch (event.kind) {
    case Event::Press:
        pointer = event.first;
        down = !held;
        held = true;
        if (!pinching)
            touches[0] = {pointer, TouchPhase::Began};
        return false;
    case Event::Move:
        pointer = event.first;
        if (!pinching)
            touches[0] = {pointer, TouchPhase::Moved};
        return true;
    case Event::Release:
        up = held;
        held = false;
        return false;
    case Event::Wheel:
        wheel += event.first.y;
        return true;
    case Event::Fingers: {
        const TouchPhase phase = pinching ? TouchPhase::Moved : TouchPhase::Began;
        touches = {Touch{event.first, phase}, Touch{event.second, phase}};
        pinching = true;
        return phase == TouchPhase::Moved;
    }
    case Event::FingersLifted:
        pinching = false;
        return false;
    }
    return true;
}

} // namespace tide
