// A production floor: its workers, the products on its line, and the store that forklifts fetch from.
#pragma once

#include "simulation/common/RecordStock.h"
#include "simulation/floors/WorkerInfo.h"

#include <deque>

namespace tide {

class FactoryInfo;
class MoveHelp;

/// A product on its way along a floor's line.
struct ProductInfo {
    bool IsComplete() const { return curTime >= macDis; }

    FloorInfo* floorInfo = nullptr;
    int ModleIndex = 0; ///< which of the floor's product models it is, from 1
    float curTime = 0;  ///< distance along the line
    float macDis = 0;   ///< length of the line
};

class FloorInfo {
public:
    static constexpr float ProductMoveSpeed = 4;

    FloorInfo(FactoryInfo& factory, const RefFloor& row);
    FloorInfo(const FloorInfo&) = delete;

    void Update(float mul);

    /// The floor's number within its factory, 1 to 5. Its global id is `refFloor.FloorID`.
    int GetFloorID() const { return GetFloorIndex() + 1; }
    int GetFloorIndex() const;
    bool IsUnlock() const;

    int MaxStore() const;
    /// Full once the products on the line have arrived.
    bool hasFull() const { return Store + static_cast<int>(ProductInfoList.size()) >= MaxStore(); }
    bool NumReachFull() const { return Store >= MaxStore(); }
    int GetProductSpeed() const { return static_cast<int>(workerInfos.size()); }

    /// Puts a product of model `Type` on the line, at the fraction `initCutime` of its length.
    void AddProductInfo(int Type, float initCutime);
    /// A forklift takes `Out` products.
    void translateAllStore(int Out);
    /// Sends every worker back to waiting. Their states end as usual, so this may announce a basket or a product.
    void ResetData();

    FactoryInfo& factoryInfo;
    const RefFloor& refFloor;
    int Store = 0;
    bool Lock = false;                                         ///< a forklift is on its way here
    float BoxPOs;                                              ///< fraction of the line at which the baler stands
    MoveHelp& Spline;                                          ///< the product line
    std::vector<std::shared_ptr<ProductInfo>> ProductInfoList; ///< oldest first
    std::deque<WorkerInfo> workerInfos;

private:
    void SetStore(int products);

    RecordStock<ProductInfo> stock;
};

} // namespace tide
