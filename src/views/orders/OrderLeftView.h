// The dock's crane, which carries each full container to the ship. It tells the model when it has reached a side or
// the ship, so on screen the model waits for it.
#pragma once

#include "simulation/orders/OrderLeftInfo.h"
#include "views/orders/ShipView.h"

namespace tide {

class Animator;
class MeshRenderer;
class OrderView;

class OrderLeftView {
public:
    OrderLeftView(SceneObject& dock, OrderLeftInfo& crane);

    void Update();
    /// The order's reward was collected: the ship sails with all that the dock still holds.
    void ReadyOutView(const OrderView& dockView);
    /// The crane has let go of its container, which now belongs to the ship.
    void OnDisGrab();
    void GiveUp();
    Vec3 CranePosition() const { return machine06.Position(); }
    void OnUnlockRefrsh() { machine06.SetActive(true); }

    ShipView shipView;

private:
    /// `elapsed` is how many seconds of the state have gone by.
    void StartState(OrderLeftStateEnum state, float elapsed);
    /// Drives one frame's way, and says whether that has brought it there.
    bool MoveTowards(Vec3 goal);

    OrderLeftInfo& orderLeftInfo;
    SceneObject& machine06;
    Animator& animator;
    SceneObject& leftPos;
    SceneObject& rightPos;
    const MeshRenderer& leftPile;
    const MeshRenderer& rightPile;
    MeshRenderer& load; // the container under the spreader
    Vec3 goalpos;       // beside the next free place on the ship
    OrderLeftStateEnum preState;
};

} // namespace tide
