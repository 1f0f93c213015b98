// The crane of the order dock, which carries each full batch to the container ship.
#pragma once

#include "simulation/common/Saved.h"
#include "simulation/common/StateMachine.h"

#include <string_view>

namespace tide {

class FactoryInfo;
class OrderLeftInfo;

enum class OrderLeftStateEnum { Waiting, GrabMove, Grab, PackMove, PackToShip, None };

using OrderLeftState = ActorState<OrderLeftInfo, float>;
using OrderLeftFSM = StateMachine<OrderLeftState, OrderLeftStateEnum>;

class OrderLeftInfo {
public:
    static constexpr std::string_view Order_Left_Has_Box = "{0}_OrderLeftHasBox";
    // Seconds, from the frames of the crane's animations.
    static constexpr float MoveTime = 100.f / 30; // at most: on screen the view reports the arrival
    static constexpr float PickUpTime = 106.f / 30;
    static constexpr float GrabTime = 152.f / 30;
    static constexpr float PackTime = 160.f / 30;

    explicit OrderLeftInfo(FactoryInfo& factory);

    void Update(float mul) { fsm.Update(mul); }
    OrderLeftStateEnum State() const { return fsm.State(); }

    template <class Next>
    void ChangeState()
    {
        curTime = 0;
        fsm.ChangeState<Next>(*this);
    }

    /// The view's arm has reached the pick-up point.
    void CalltoPackMove();
    /// The view's arm has reached the ship.
    void CalltoInAnim();
    /// Drops whatever it is doing and waits beside an empty ship.
    void ReStart();

    /// Containers on the ship.
    int HasBox() const { return hasBox.Get(); }
    void SetHasBox(int count) { hasBox.Set(count); }

    FactoryInfo& factoryInfo;
    bool isLeft = false; ///< the side being served
    float curTime = 0;   ///< seconds in the present state

private:
    SavedInt hasBox;
    OrderLeftFSM fsm;
};

} // namespace tide
