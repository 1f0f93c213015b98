// A garbage truck: waits on its loop for a collector's call, is filled there, and tips the load into the garbage pool.
#pragma once

#include "simulation/common/StateMachine.h"
#include "simulation/common/Vehicle.h"

#include <vector>

namespace tide {

class CarInfo;
class CarInfosCTR;
class MoveHelp;

class CarState : public ActorState<CarInfo, float, float> {
public:
    enum class BaseStateEnum { None, recyle, CallGarbage, GoCollectInfo, OutCollectInfo, InQueue, Upload };
    using ActorState::ActorState;
};

using CarInfoFSM = StateMachine<CarState, CarState::BaseStateEnum>;

/// While it is filled or unloaded, `curDis` counts seconds. `CarStates.h` has those two timelines.
class CarInfo : public Vehicle {
public:
    /// Starts on the loop at `distance`.
    CarInfo(CarInfosCTR& fleet, float distance);

    void Update(float mul, float speed);
    CarState::BaseStateEnum State() const { return fsm.State(); }

    /// Changes state, from the start of the next route or timeline.
    template <class Next, class... Args>
    void SetData(Args&&... args)
    {
        curDis = 0;
        fsm.ChangeState<Next>(*this, std::forward<Args>(args)...);
    }

    CarInfosCTR& carInfosCTR;
    MoveHelp* Spline = nullptr;        ///< the present route
    std::vector<int> GarBageViewIndex; ///< model of each cube on board

private:
    CarInfoFSM fsm;
};

} // namespace tide
