// Switches the whole log off and on, errors included. It starts on, and the switch outlasts a teardown of the game.
#pragma once

namespace tide::Log {

void SetEnabled(bool enabled);
bool IsEnabled();

} // namespace tide::Log
