// Connects the engine's services to the real machine.
#pragma once

namespace tide {

/// Gives Device its facts, Audio its output and Haptics its motor, as far as the machine has them.
void ConnectDeviceServices();

} // namespace tide
