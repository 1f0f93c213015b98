// The three sea collectors of one factory, the rates they share, and the choice of which calls the next truck.
#pragma once

#include "engine/core/OrderedMap.h"
#include "simulation/collectors/SeaGarbageCollectInfo.h"

namespace tide {

class CollectInfoCTR {
public:
    static constexpr int CollectorCount = 3;
    static constexpr float CallForCD = 3; // seconds between two calls for a truck

    explicit CollectInfoCTR(FactoryInfo& factory);
    CollectInfoCTR(const CollectInfoCTR&) = delete;

    void Update(float mul);

    float SpeedLevel() const;
    /// Seconds between two pieces.
    float CollectCD() const { return 1 + (-0.03f * SpeedLevel()) / 3; }
    /// Speed of the pieces along the line.
    float Speed() const { return 8 + 0.16f * SpeedLevel() / 3; }
    /// Capacity of each collector.
    float MaxStore() const;

    /// The collector that wants a truck, or null. Answers at most once in `CallForCD`.
    SeaGarbageCollectInfo* GetHas_FistFull();

    FactoryInfo& factoryInfo;
    OrderedMap<int, SeaGarbageCollectInfo> CollectInfoDic; ///< by index, the locked ones too

private:
    float CallForTimer = 0;
};

} // namespace tide
