// A worker, or the machine arm that replaces one: takes a basket off the belt and makes a product of it.
#pragma once

#include "framework/tables/FactoryRows.h"
#include "simulation/common/StateMachine.h"

#include <memory>

namespace tide {

class FloorInfo;
class WorkerInfo;
struct WasterInfo;

class WorkerState : public ActorState<WorkerInfo, float> {
public:
    enum class stateType { None, Waiting, Back, Catch, Deal, Move, MoveToLine, Packing };
    using ActorState::ActorState;
};

using WorkerFSM = StateMachine<WorkerState, WorkerState::stateType>;

/// The cycle is Waiting, Catch, Move, Deal, MoveToLine, Back.
class WorkerInfo {
public:
    WorkerInfo(int index, const RefJXB& layout, FloorInfo& floor);

    void Update(float mul) { workerFSM.Update(mul); }
    WorkerState::stateType State() const { return workerFSM.State(); }
    /// Back to waiting for a basket.
    void Restart();

    template <class Next>
    void ChangeState()
    {
        curTime = 0;
        workerFSM.ChangeState<Next>(*this);
    }

    /// The slot has been upgraded to a machine arm.
    bool isJXB() const;

    // The stretch of the belt within reach. Odd slots stand a little further down it.
    float MinGoalValue() const { return refJXB.StartRange + ReachShift * static_cast<float>(Index % 2); }
    float MaxGoalValue() const { return refJXB.OverRange + ReachShift * static_cast<float>(Index % 2) - ReachShift; }

    const int Index; ///< slot on the floor, from 0
    const RefJXB& refJXB;
    FloorInfo& floorInfo;
    std::shared_ptr<WasterInfo> wasterInfo; ///< the basket caught last
    float curTime = 0;                      ///< seconds in the present state
    float maxTime = 0;
    int DealInModelType = 0; ///< model of the product made last

private:
    static constexpr float ReachShift = 8;

    WorkerFSM workerFSM;
};

} // namespace tide
