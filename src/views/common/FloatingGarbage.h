// Garbage that floats in the sea or the pool is a particle system, thinned out as the model takes from it.
#pragma once

#include "engine/animation/ParticleSystem.h"

namespace tide::FloatingGarbage {

constexpr float SinkTime = 1; // seconds

/// Of the pieces that are not yet sinking, the one nearest its end begins to.
inline void SinkOne(ParticleSystem& system)
{
    Particle* chosen = nullptr;
    for (Particle& piece : system.Particles()) {
        if (piece.remainingLifetime > SinkTime && (!chosen || piece.remainingLifetime < chosen->remainingLifetime))
            chosen = &piece;
    }
    if (chosen)
        chosen->remainingLifetime = SinkTime;
}

} // namespace tide::FloatingGarbage
