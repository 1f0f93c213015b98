// The helicopter that brings the free cash. The offer is ready once it has landed, and it leaves when that is over.
#pragma once

#include "engine/scene/Routine.h"
#include "views/common/PooledModel.h"

#include <array>

namespace tide {

class MoveHelp;
class ParticleSystem;
class RotateProxy;

class FreeCashAirplaneView {
public:
    explicit FreeCashAirplaneView(SceneObject& scene);

    void SetView();
    /// Starts a flight when the offer falls due or ends.
    void ListenUpdate();
    /// An arrival that is cut short counts as landed.
    void Clear();

    PooledModel AirSelf; ///< also what a tap hits

private:
    void ChangeBack() { ViewCo = Routines::Start(AirplaneCome()); }
    void ChangeCome() { ViewCo = Routines::Start(AirplaneTakeOff()); }
    Routine AirplaneCome();
    Routine AirplaneTakeOff();
    /// Puts it at `progress` along the route and `lift` above it. It flies level, dipping its nose as `pace` nears 1.
    void Fly(const MoveHelp& route, float progress, float pace, float lift = 0);
    /// On the ground the rotors show their blades; in flight they are blurred discs.
    void SwitchCone(bool onGround);
    /// Of the blades, from 0 to 1.
    void SetSpeed(float share);

    SceneObject& airplaneInScene; // marks the pad
    ParticleSystem* fx = nullptr;
    std::array<RotateProxy*, 2> blades{}, discs{}; // main rotor, tail rotor
    RoutineHandle ViewCo;
    bool NowState = false; // whether the offer was due when last seen
};

} // namespace tide
