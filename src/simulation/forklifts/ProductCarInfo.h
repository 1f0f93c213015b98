// A forklift: fetches products from the floors and is paid for them at the sales truck or the order dock.
#pragma once

#include "engine/animation/Spline.h"
#include "framework/tables/FactoryRows.h"
#include "simulation/common/StateMachine.h"
#include "simulation/common/Vehicle.h"

namespace tide {

class FloorInfo;
class ProductCarInfo;

class ProductCarState : public ActorState<ProductCarInfo, float, float> {
public:
    enum class BaseStateEnum { Init, Waiting, GoToFloor, GoToBigCar, Back, GoToOrderLeft };
    using ActorState::ActorState;
};

using ProductCarFSM = StateMachine<ProductCarState, ProductCarState::BaseStateEnum>;

/// On screen every leg is a searched route along `spline`; off screen it is a fixed distance and `spline` is empty.
/// `CarryNum` keeps its value after a delivery until the next loading.
class ProductCarInfo : public Vehicle {
public:
    ProductCarInfo(FactoryInfo& factory, int index);

    void Update(float mul, float speed);
    ProductCarState::BaseStateEnum State() const { return fsm.State(); }

    /// Changes state, from the start of the next leg.
    template <class Next, class... Args>
    void SetData(Args&&... args)
    {
        curDis = 0;
        Process = 0;
        fsm.ChangeState<Next>(*this, std::forward<Args>(args)...);
    }

    int MaxCarryNum() const;
    bool isFocusFactory() const;

    const int CarIndex;        ///< also its parking spot
    float Process = 0;         ///< of the loading or unloading at the leg's end, from 0 to 1
    FloorInfo* Goal = nullptr; ///< the floor it loads from
    Spline spline;

private:
    const RefLv& refLv;
    ProductCarFSM fsm;
};

} // namespace tide
