// A short vibration, on devices that can give one.
#pragma once

#include <functional>

namespace tide {

enum class HapticType { LightImpact, MediumImpact, HeavyImpact };

class Haptics {
public:
    /// Runs the motor at a strength from 0 to 1.
    using Motor = std::function<void(float strength, float seconds)>;

    /// Does nothing without a motor.
    static void Pulse(HapticType type);
    static void SetMotor(Motor motor);
};

} // namespace tide
