// One factory: its levels, floors, vehicles, stations and order, ticked in a fixed order whether on screen or not.
#pragma once

#include "engine/core/OrderedMap.h"
#include "simulation/collectors/CollectInfoCTR.h"
#include "simulation/conveyors/GarbageFormLiftInfos.h"
#include "simulation/conveyors/P_CreaterInfo.h"
#include "simulation/conveyors/WasterPoolInfo.h"
#include "simulation/floors/FloorInfo.h"
#include "simulation/forklifts/ProductCarCTR.h"
#include "simulation/levels/FactoryLvInfo.h"
#include "simulation/lifts/LiftMachineInfoCTR.h"
#include "simulation/orders/OrderInfo.h"
#include "simulation/orders/OrderLeftInfo.h"
#include "simulation/trucks/BigCarInfo.h"
#include "simulation/trucks/CarInfosCTR.h"

#include <span>

namespace tide {

class FactoryInfo {
public:
    static constexpr int MAX_FLOOR_COUNT = 5;
    static constexpr std::string_view FACTORY_COIN_KEY = "FACTORY_COIN_KEY";

    FactoryInfo(int factoryID, std::span<const RefFloor* const> floorRows);
    FactoryInfo(const FactoryInfo&) = delete;

    void Update(float mul);

    LVInfo& Level(LVProfitType type) const { return factoryLvInfo[type]; }
    int Lv(LVProfitType type) const { return Level(type).Lv(); }
    /// The effect of the cards placed in this factory's world, as a fraction.
    float Skill(ManagerCardType department, ManagerCardSkill skill) const;

    /// Cash for one product, before the factors of `ProductIncomeMgr`.
    float SinglePrice() const;
    /// Speed of the material line and the floors' belt.
    float Speed() const { return static_cast<float>(2 * Lv(LVProfitType::UnlockFloor) + 10); }
    static int UnlockFloorLv2Mul(int lv) { return lv == 1 ? 2 : 4 * lv - 3; }
    void RefreshSecondIncome();

    /// By global floor id; null when the floor is another factory's.
    FloorInfo* GetFloorInfoFromID(int floorID) { return floorDic.Find(floorID); }
    /// Reserves the fullest floor that no forklift has reserved. Null when all of those are empty.
    FloorInfo* GetMaxStoreFloorInfo();

    /// This is the factory that the player is in.
    bool IsCurrntChooseFactory() const;
    /// ... and its scene is up, so the views drive its lifts and waves and its forklifts follow real routes.
    bool IsOnScreen() const;

    /// A store of coins beside the purse, which `CollectCoin` empties into it.
    double Coin() const { return m_coin; }
    void AddCoin(double gain);
    void CollectCoin();

    const int FactoryID;
    // Nominal figures that rewards and orders are scaled by, not measured ones.
    double FloorsPerSecondProduct = 0;
    double FloorsPerSecondIncome = 0;

    // Built in this order; each may use those before it.
    FactoryLvInfo factoryLvInfo;
    OrderedMap<int, FloorInfo> floorDic; ///< by global floor id
    CarInfosCTR carInfos;                ///< garbage trucks
    ProductCarCTR productCarCTR;         ///< forklifts
    CollectInfoCTR collectInfoCTR;       ///< sea collectors
    P_CreaterInfo WasterInfos;           ///< basket feeder and floors' belt
    WasterPoolInfo wasterPoolInfo;       ///< garbage pool and material line
    BigCarInfo bigCarInfo;               ///< sales truck
    LiftMachineInfoCTR liftMachineInfoCTR;
    GarbageFormLiftInfos garbageFormLiftInfos; ///< lift conveyor
    OrderInfo orderInfo;
    OrderLeftInfo orderLeftInfo; ///< dock crane

private:
    OrderedMap<int, FloorInfo> BuildFloors(std::span<const RefFloor* const> rows);
    void OnWorldChangeOver();
    void SetCoin(double value);
    std::string CoinKey() const;

    double m_coin;
};

} // namespace tide
