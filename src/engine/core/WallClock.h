// The time of day. It follows the device's clock until a test or the playtest driver sets it.
#pragma once

#include "engine/core/DateTime.h"

namespace tide::WallClock {

double UnixSeconds();
DateTime UtcNow();
/// Local time, in the device's time zone (the environment's TZ, where that is set).
DateTime Now();
/// The local midnight at which today began.
DateTime Today();

/// Stops the clock at this instant. From then on only `Advance` moves it, also across a restart of the game.
void Set(double unixSeconds);
void Advance(double seconds);
/// Goes back to the device's clock.
void Release();

} // namespace tide::WallClock
