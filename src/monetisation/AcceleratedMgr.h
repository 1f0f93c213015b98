// The running speed-ups of garbage trucks, forklifts and sea collectors. They hold in every factory and are not saved.
#pragma once

#include "engine/core/Singleton.h"
#include "framework/Enums.h"

#include <array>

namespace tide {

inline constexpr std::size_t AcceleratedTypeCount = 3;

class AcceleratedMgr : public Singleton<AcceleratedMgr> {
public:
    void Init() { speedUps = {}; }
    void OnUpdate();

    /// Replaces whatever speed-up of that type was running.
    void StartAccelete(AcceleratedType type, float seconds, float mulRate);

    bool inAcceleta(AcceleratedType type) const { return SecondsLeft(type) > 0; }
    /// The speed factor: 1 while no speed-up runs.
    float GetAcceleteRate(AcceleratedType type) const { return inAcceleta(type) ? Of(type).rate : 1; }
    float SecondsLeft(AcceleratedType type) const { return Of(type).secondsLeft; }

private:
    struct SpeedUp {
        float rate;
        float secondsLeft;
    };

    const SpeedUp& Of(AcceleratedType type) const { return speedUps[static_cast<std::size_t>(type)]; }

    std::array<SpeedUp, AcceleratedTypeCount> speedUps{};
};

} // namespace tide
