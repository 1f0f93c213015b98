// The pointer, the fingers and the wheel as the game sees them during one frame. The host queues what happens; a
// frame takes at most one press or release, so even the quickest tap is seen as both.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Singleton.h"

#include <array>
#include <deque>

namespace tide {

enum class TouchPhase { Began, Moved, Stationary };

struct Touch {
    Vec2 position;
    TouchPhase phase = TouchPhase::Began;
};

class Input : public Singleton<Input> {
public:
    static Vec2 PointerPosition() { return Instance().pointer; }
    /// True only in the frame of the press.
    static bool PointerDown() { return Instance().down; }
    /// True from the frame of the press until the one before the release.
    static bool PointerHeld() { return Instance().held; }
    /// True only in the frame of the release.
    static bool PointerUp() { return Instance().up; }
    /// 2 during a pinch, else 1 while the pointer is held, else 0.
    static int TouchCount() { return Instance().pinching ? 2 : Instance().held ? 1 : 0; }
    static const Touch& GetTouch(int index) { return Instance().touches.at(index); }
    /// Notches that the wheel turned in this frame, positive away from the player.
    static float Wheel() { return Instance().wheel; }

    static void QueuePress(Vec2 point) { Queue({Event::Press, point}); }
    static void QueueMove(Vec2 point) { Queue({Event::Move, point}); }
    static void QueueRelease() { Queue({Event::Release}); }
    static void QueueWheel(float notches) { Queue({Event::Wheel, {0, notches}}); }
    /// Two fingers are down at these points; the first such call begins a pinch.
    static void QueueFingers(Vec2 first, Vec2 second) { Queue({Event::Fingers, first, second}); }
    static void QueueFingersLifted() { Queue({Event::FingersLifted}); }
    /// A whole pinch by which two fingers spread that many pixels (negative: close). It takes three frames.
    static void QueuePinch(float pixels);
    /// Whether events are still waiting for a later frame.
    static bool HasQueuedEvents() { return !Instance().events.empty(); }

    static void BeginFrame();

private:
    struct Event {
        enum Kind { Press, Move, Release, Wheel, Fingers, FingersLifted } kind;
        Vec2 first, second;
    };

    static void Queue(const Event& event) { Instance().events.push_back(event); }
    /// Returns false when the event has to be the last of its frame.
    bool Apply(const Event& event);

    std::deque<Event> events;
    std::array<Touch, 2> touches;
    Vec2 pointer;
    float wheel = 0;
    bool down = false, held = false, up = false, pinching = false;
};

} // namespace tide
