// Measures real time between frames, and keeps them from coming faster than the display can show them.
#pragma once

#include <chrono>
#include <thread>
#include <utility>

namespace tide {

class FrameClock {
public:
    /// Seconds since the last call.
    float Lap()
    {
        const Clock::time_point now = Clock::now();
        return Seconds(now - std::exchange(lapStart, now)).count();
    }

    /// Sleeps out the rest of the frame. It aims a little short, so that a working vertical sync sets the pace.
    void WaitOutFrame(int refreshRate) const
    {
        constexpr float Margin = 0.95f;
        std::this_thread::sleep_for(Seconds(Margin / refreshRate) - Seconds(Clock::now() - lapStart));
    }

private:
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<float>;

    Clock::time_point lapStart = Clock::now();
};

} // namespace tide
