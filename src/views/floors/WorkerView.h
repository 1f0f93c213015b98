// One worker slot of a floor, as a figure or the machine arm that replaces it, with what it carries.
#pragma once

#include "simulation/floors/WorkerInfo.h"
#include "views/common/PooledModel.h"

namespace tide {

class Animator;

class WorkerView {
public:
    void SetData(WorkerInfo& worker, SceneObject& floorModel);
    void Update();
    void ClearData();

    /// Swaps the figure for an arm once the slot is upgraded, and says whether it did.
    bool RefreshModel();

    PooledModel model;
    bool isJXB = false; ///< the model is an arm

private:
    using State = WorkerState::stateType;

    void SetModel();
    void StartState(State state);
    void UpdateState(State state);
    /// Whether the figure's slot lies to the right of the line.
    bool WorkerFace() const;
    std::string_view WorkAnimation() const;
    void TakeBasket();
    void Smoke();
    void HandOver();
    /// Draws a carried thing towards its place, more firmly the longer the state has lasted.
    void MoveUpdate(const PooledModel& moved, const SceneObject& goal) const;

    WorkerInfo* workerInfo = nullptr;
    SceneObject* ModelParent = nullptr;
    Animator* animator = nullptr;
    SceneObject* DealTr = nullptr;        // where the work is done
    SceneObject* basketStart = nullptr;   // where a caught basket appears
    SceneObject* basketGoal = nullptr;    // and what it is carried to
    SceneObject* productHolder = nullptr; // what carries the product to the line
    PooledModel WasterModel;
    PooledModel ProductModel;
    State preState = State::None;
};

} // namespace tide
