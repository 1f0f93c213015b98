// The lift conveyor, which carries what the lifts pour into the garbage pool.
#pragma once

#include "simulation/common/RecordStock.h"

namespace tide {

class FactoryInfo;

/// A piece of garbage on the lift conveyor.
struct GarbageFormLiftInfo {
    float CurDis = 0;
    float MaxDis = 0; ///< past this it has dropped into the pool, which is not announced
    int ModelIndex = 0;
    int FactoryID = 0;
};

class GarbageFormLiftInfos {
public:
    static constexpr float Speed = 10;

    explicit GarbageFormLiftInfos(FactoryInfo& factory);

    void Update(float mul);
    /// Puts a piece on the conveyor, `offset` units from its start.
    void CreatProduct(float offset);

    FactoryInfo& factoryInfo;
    std::vector<std::shared_ptr<GarbageFormLiftInfo>> infos; ///< oldest first

private:
    float length;
    RecordStock<GarbageFormLiftInfo> stock;
};

} // namespace tide
