// Plays the game's sounds on the sound device, through SDL2_mixer.
#pragma once

#include "engine/services/Audio.h"

namespace tide {

/// Null, with a line in the log, where there is no sound device.
std::unique_ptr<AudioOutput> OpenMixer();

} // namespace tide
