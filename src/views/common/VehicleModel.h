// What the models of trucks and forklifts share: a tap boosts them, and a boost shows as rings and two trails.
#pragma once

#include "framework/Enums.h"
#include "views/common/PooledModel.h"

#include <array>

namespace tide {

class ParticleSystem;
class Vehicle;

class VehicleModel {
public:
    /// Shows the boost look while `speedUp` or the vehicle's own tap boost runs.
    void UpdateBoostLook(const Vehicle& vehicle, AcceleratedType speedUp);
    /// The burst with which a vehicle that was just bought appears.
    void PlayUnlockFX();

    /// Boosts the vehicle and counts the tap for the missions.
    static void Tap(Vehicle& vehicle);

    PooledModel ItemGo; ///< also what a tap hits

protected:
    void SetModel(PooledModel model);

private:
    void ShowBoost(bool shown);

    std::array<SceneObject*, 2> trails{};
    ParticleSystem* ring = nullptr;
    bool boostShown = false;
};

} // namespace tide
