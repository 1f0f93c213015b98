// The container ship at the berth. When an order's reward is collected it sails with its load while a second ship
// comes in, and the two then change places unseen.
#pragma once

#include "engine/core/Colour.h"
#include "views/common/PooledModel.h"

#include <optional>

namespace tide {

class OrderLeftInfo;
class Spline;

class ShipView {
public:
    ShipView(SceneObject& dock, const OrderLeftInfo& crane);

    void Update();
    /// The world position of a container place on the ship at its berth. Places beyond the last share that one.
    Vec3 GetPos(int index) const;
    /// Puts a container on the next free place, in the paint given or else in that of its place.
    void PlusBox(std::optional<Colour> paint = {});
    void ClearBox() { box.clear(); }
    /// Takes the containers left on the dock aboard, at least one, and sails.
    void TakeUp(int containersOnDock);

private:
    static constexpr int MaxFloorBoxNum = 10;

    Vec3 PlaceOnDeck(int index) const;
    void Berth();

    const OrderLeftInfo& orderLeftInfo;
    SceneObject& Ship;
    const Spline& LineMove; // ends at the berth
    PooledModel secondShip;
    Vec3 BoxStartPos, BoxEndPos; // in the ship's own space
    Vec3 berthPosition;
    Quat berthRotation;
    std::vector<PooledModel> box;
    bool InAnim = false;
    float AnimTimer = 0; // the leaving ship's distance along its line
};

} // namespace tide
