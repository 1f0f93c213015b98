/*
 * Shows a count of items as floating particles, six to an item, spread over the particle systems
 * of one pooled effect. ResetCollectEffectNum fills them for a wave; NumReduceOne then thins the
 * fullest system and sinks as many particles.
 */
#include "views/sea/CollectorGarbagePartCTR.h"

#include "views/common/FloatingGarbage.h"

#include <algorithm>

namespace tide {

CollectorGarbagePartCTR::CollectorGarbagePartCTR(Vec3 centre, int items)
    : effect("Effect_SeaWast", "Effect_BoatWast"), particleSystems(effect->GetAllInChildren<ParticleSystem>())
{
    // The other methods divide by the number of systems and dereference the fullest one.
    if (particleSystems.empty())
        Fail("{} has no particles", effect->Path());
    effect->SetPosition(centre);
    ResetCollectEffectNum(items);
}

void CollectorGarbagePartCTR::ResetCollectEffectNum(int items)
{
    const int systems = static_cast<int>(particleSystems.size());
    for (ParticleSystem* system : particleSystems) {
        // Rounds up so that no item goes unshown: 5 items over 4 systems need 30 particles and
        // give 8 each.
        system->maxParticles = (ViewMul * std::max(items, 0) + systems - 1) / systems;
        system->radialVelocity = 0;
    }
}

void CollectorGarbagePartCTR::NumReduceOne()
{
    ParticleSystem& fullest = **std::ranges::max_element(particleSystems, {}, &ParticleSystem::maxParticles);
    fullest.maxParticles = std::max(fullest.maxParticles - ViewMul, 0);
    if (fullest.maxParticles < StopMission)
        fullest.radialVelocity = -GatheringSpeed;
    for (int i = 0; i < ViewMul; ++i)
        FloatingGarbage::SinkOne(fullest);
}

} // namespace tide
