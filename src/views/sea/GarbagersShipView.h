// The escort boats that sail in beside a dumping boat, turn, and go home.
#pragma once

#include "views/common/PooledModel.h"

#include <list>

namespace tide {

struct CropMovePos;

class GarbagersShipView {
public:
    explicit GarbagersShipView(int factoryID);

    /// Escorts for the runs to those collectors.
    void StartCollectShipMove(std::span<const int> indexes, const CropMovePos& lanes);
    void ClearView() { ShipNow.clear(); }

private:
    void AddShip(std::size_t place, Vec3 offset, const CropMovePos& lanes);

    int factoryID;
    Vec3 Left_1, right_1; // beside the dumping boat
    std::list<PooledModel> ShipNow;
};

} // namespace tide
