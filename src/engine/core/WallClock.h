// The time of day, and the real time that passes beside it. Both follow the device until a test or the playtest driver
// sets them.
#pragma once

#include "engine/core/DateTime.h"

namespace tide::WallClock {

double UnixSeconds();
DateTime UtcNow();
/// Local time, in the device's time zone (the environment's TZ, where that is set).
DateTime Now();
/// The local midnight at which today began.
DateTime Today();

/// Seconds from some instant before the game started: a clock that runs on while the machine sleeps or the game is
/// stopped, and that no change of the time of day moves. Only the time between two readings means anything.
double RealSeconds();

/// Stops both clocks, with the time of day at this instant. From then on only these calls move them, also across a
/// restart of the game. Once stopped, real time moves as far as the time of day does.
void Set(double unixSeconds);
/// That much time passes: both clocks move on. A negative amount sets both back, which no device does; it stands for a
/// clock set back where the game cannot tell, as across a restart.
void Advance(double seconds);
/// The time of day alone is set on, or back for a negative amount, as a player changes the device's clock.
void Change(double seconds);
/// Goes back to the device's clocks.
void Release();

} // namespace tide::WallClock
