// One worker slot of a floor, as a figure or the machine arm that replaces it, with what it carries.
#pragma once

#include "simulation/floors/WorkerInfo.h"
#include "views/common/PooledModel.h"

#include <optional>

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
    /// The second floor's third worker, whose bench stands on the side away from the line.
    bool FacesOutwards() const;
    std::string_view WorkAnimation() const;
    /// Where a figure walks meanwhile; the slots share their gestures, but not their way round the bench.
    std::string_view WalkAnimation() const;
    void StartWorkderAnim();
    void TakeBasket();
    void CarryBasket();
    void Smoke();
    void HandOver();
    void CarryProduct();
    /// Hangs a carried thing on its holder and draws it in, more firmly the longer the state has lasted.
    void MoveUpdate(const PooledModel& moved, SceneObject& goal) const;

    WorkerInfo* workerInfo = nullptr;
    SceneObject* ModelParent = nullptr;
    Animator* animator = nullptr;
    SceneObject* DealTr = nullptr;        // where the work is done
    SceneObject* basketHolder = nullptr;  // what carries the basket there
    SceneObject* productHolder = nullptr; // what carries the product to the line
    PooledModel WasterModel;
    PooledModel ProductModel;
    Vec3 caughtAt; // where the basket left the belt
    /// An arm that took over in the middle of a round has no clip to carry the product with, and throws it instead.
    struct Throw {
        Vec3 from;
        float start; // seconds into the way to the line
    };
    std::optional<Throw> thrown;
    State preState = State::None;
};

} // namespace tide
