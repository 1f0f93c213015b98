// The rubbish that falls from the unloading machine while it tips a load into the pool.
#pragma once

#include "engine/animation/ParticleSystem.h"
#include "views/common/PooledModel.h"

namespace tide {

class CarPullGarbageView {
public:
    explicit CarPullGarbageView(SceneObject& scene)
        : effect("ViewEffect", "Effect_carWast", &scene), particleSystem(effect->Require<ParticleSystem>())
    {
    }

    void Start() { particleSystem.Play(); }
    void Stop() { particleSystem.Stop(); }

private:
    PooledModel effect;
    ParticleSystem& particleSystem;
};

} // namespace tide
