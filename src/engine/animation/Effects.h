// The particle systems and trails that are shown, for the renderer to walk, and the chance that decoration draws on.
#pragma once

#include "engine/core/Random.h"
#include "engine/core/Roster.h"
#include "engine/core/Singleton.h"

namespace tide {

class ParticleSystem;
class Trail;

struct Effects : Singleton<Effects> {
    Roster<ParticleSystem> particleSystems;
    Roster<Trail> trails;
    RandomStream chance; // apart from the game's, so that what is on screen never changes how a game goes
};

} // namespace tide
