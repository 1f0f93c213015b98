// The basket feeder: turns each material cube into a basket on the belt that runs past all floors.
#pragma once

#include "simulation/common/RecordStock.h"

namespace tide {

class FactoryInfo;

/// A basket of waste on the floors' belt.
struct WasterInfo {
    float CurDis = 0;
    float MaxDis = 0; ///< past this it has fallen into the fire pool, which is not announced
    int ModelIndex = 0;
    int facotoryID = 0;
};

class P_CreaterInfo {
public:
    explicit P_CreaterInfo(FactoryInfo& factory);

    void Update(float mul);
    void AddOrimaterial() { HasOriMaterial = true; }

    /// Hands a worker the newest basket that is past `min` and not past `max`, or null.
    std::shared_ptr<WasterInfo> Pop(float min, float max);
    /// The worker has finished catching that basket.
    void RemoveAtPopCache(const std::shared_ptr<WasterInfo>& basket) { std::erase(wasterInfoPopCache, basket); }

    FactoryInfo& factoryInfo;
    bool HasOriMaterial = false;                                 ///< a cube has arrived and waits to become a basket
    std::vector<std::shared_ptr<WasterInfo>> wasterInfos;        ///< on the belt, oldest first
    std::vector<std::shared_ptr<WasterInfo>> wasterInfoPopCache; ///< being caught, and still riding along

private:
    float beltLength;
    RecordStock<WasterInfo> stock;
};

} // namespace tide
