/*
 * Turns a pulse type into a strength and a duration for the motor, if one is set.
 */
#include "engine/services/Haptics.h"

#include "engine/core/Singleton.h"

namespace tide {
namespace {

struct HapticsState : Singleton<HapticsState> {
    Haptics::Motor motor;
};

struct PulseShape {
    float strength;
    float seconds;
};
constexpr PulseShape Shapes[] = {{0.3f, 0.02f}, {0.6f, 0.04f}, {1.f, 0.08f}}; // by HapticType

} // namespace

void Haptics::Pulse(HapticType type)
{
    const PulseShape& shape = Shapes[static_cast<int>(type)];
    // Calling an empty std::function would throw.
    if (const Motor& motor = HapticsState::Instance().motor)
        motor(shape.strength, shape.seconds);
}

void Haptics::SetMotor(Motor motor)
{
    HapticsState::Instance().motor = std::move(motor);
}

} // namespace tide
