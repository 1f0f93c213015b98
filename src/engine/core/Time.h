// Frame time in seconds, scaled and unscaled.
#pragma once

#include "engine/core/Singleton.h"

#include <cstdint>

namespace tide {

class Time : public Singleton<Time> {
public:
    static constexpr float MaxDelta = 1.f / 3; // a longer frame counts as this long

    static float Delta() { return Instance().delta; }
    static float UnscaledDelta() { return Instance().unscaledDelta; }
    /// The sum of all frame times so far.
    static double Now() { return Instance().now; }
    static double UnscaledNow() { return Instance().unscaledNow; }
    static std::int64_t Frame() { return Instance().frame; }

    static float Scale() { return Instance().scale; }
    static void SetScale(float scale) { Instance().scale = scale; }

    /// Begins a frame that comes `seconds` after the last one.
    static void Advance(float seconds)
    {
        Time& time = Instance();
        time.unscaledDelta = seconds < MaxDelta ? seconds : MaxDelta;
        time.delta = time.unscaledDelta * time.scale;
        time.unscaledNow += time.unscaledDelta;
        time.now += time.delta;
        ++time.frame;
    }

private:
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    double now = 0;
    double unscaledNow = 0;
    std::int64_t frame = 0;
};

} // namespace tide
