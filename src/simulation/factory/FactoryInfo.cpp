/*
 * Ties the parts of one factory together: it builds them with a reference to itself, updates them
 * in a fixed order and answers their questions about skills, prices and floors. It also holds the
 * cash that waits to be collected, which `AddCoin` fills and `CollectCoin` moves into the purse.
 * The income and product rates are stored figures that `RefreshSecondIncome` works out from the
 * levels.
 */
#include "simulation/factory/FactoryInfo.h"

#include "engine/core/Format.h"
#include "engine/core/Numbers.h"
#include "engine/services/WholeStep.h"
#include "framework/bus/Send.h"
#include "framework/tools/ToolMgr.h"
#include "simulation/Hooks.h"
#include "simulation/currency/CurrencyMgr.h"
#include "simulation/factory/FactoryMgr.h"

#include <utility>

namespace tide {

// `CoinKey()` uses `FactoryID`, which must therefore be initialised before `m_coin`. The amount is
// loaded straight into the member, so nothing is saved or announced here.
FactoryInfo::FactoryInfo(int factoryID, std::span<const RefFloor* const> floorRows)
    : FactoryID(factoryID), factoryLvInfo(*this), floorDic(BuildFloors(floorRows)), carInfos(*this),
      productCarCTR(*this), collectInfoCTR(*this), WasterInfos(*this), wasterPoolInfo(WasterInfos, *this),
      bigCarInfo(*this), liftMachineInfoCTR(*this), garbageFormLiftInfos(*this), orderInfo(*this), orderLeftInfo(*this),
      m_coin(LoadAmount(CoinKey()))
{
    RefreshSecondIncome();
    Send::RegisterMsg(SendType::WorldChangeOver, this, &FactoryInfo::OnWorldChangeOver);
}

OrderedMap<int, FloorInfo> FactoryInfo::BuildFloors(std::span<const RefFloor* const> rows)
{
    // The floors receive `*this` while the factory is still under construction, so their
    // constructor must not use parts that are built later.
    OrderedMap<int, FloorInfo> floors;
    for (const RefFloor* row : rows)
        floors.try_emplace(row->FloorID, *this, *row);
    return floors;
}

void FactoryInfo::Update(float mul)
{
    for (auto& [id, floor] : floorDic)
        floor.Update(mul);
    carInfos.Update(mul);
    productCarCTR.Update(mul);
    collectInfoCTR.Update(SimulationHooks::Instance().speedUpRate(AcceleratedType::Collect) * mul);
    // The feeder runs before the pool, so a cube that the pool hands over becomes a basket in the
    // next update. The lift conveyor runs after the pool, and its pieces can leave as cubes from
    // the next update on.
    WasterInfos.Update(mul);
    wasterPoolInfo.Update(mul);
    bigCarInfo.Update(mul);
    liftMachineInfoCTR.Update(mul);
    garbageFormLiftInfos.Update(mul);
    orderInfo.Update(mul);
    orderLeftInfo.Update(mul);
}

float FactoryInfo::Skill(ManagerCardType department, ManagerCardSkill skill) const
{
    return SimulationHooks::Instance().skillEffect(FactoryID, department, skill);
}

float FactoryInfo::SinglePrice() const
{
    const auto price = static_cast<float>(Level(LVProfitType::AddIncome).Value());
    // A skill effect of 0.1 on a price of 50 gives 55.
    return (1 + Skill(ManagerCardType::Office, ManagerCardSkill::BrickPrice)) * price;
}

void FactoryInfo::RefreshSecondIncome()
{
    using enum LVProfitType;
    // Every level bought is worth some steps, and each run of 30 steps pays a fifth more than the first.
    constexpr int StepsPerGroup = 30;
    constexpr float GroupBonus = 0.2f;
    constexpr float StepsPerCoin = 20;
    // With every level at 1 this is 10 + 40 + 10 - 5 = 55 steps. Both results below are stored, so
    // they stay as they are after a level changes until this runs again.
    const int steps = Lv(PackCarCap) + Lv(PackCarSpeed) + Lv(LiftSpeed) + Lv(LiftCap) + 2 * Lv(GarbageCollectorCap) +
                      2 * Lv(GarbageCollectorSpeed) + Lv(AddIncome) + Lv(WorkerDealSpeed) +
                      20 * (Lv(UnlockFloor) + Lv(GarbageCollectorNum)) +
                      5 * (Lv(GarbageCollectorNum) + Lv(PackCarNum)) - 5;
    // The sum comes to one plus a twentieth of the value: 0 gives 1, and 40 gives 3.
    FloorsPerSecondIncome = (ToolMgr::GetValue(1, GroupBonus, StepsPerGroup, steps) + StepsPerCoin) / StepsPerCoin;

    constexpr double BeltTravelPerProduct = 240;
    FloorsPerSecondProduct = Speed() * static_cast<float>(UnlockFloorLv2Mul(Lv(UnlockFloor))) / BeltTravelPerProduct;
}

FloorInfo* FactoryInfo::GetMaxStoreFloorInfo()
{
    FloorInfo* fullest = nullptr;
    // The bar starts at 0, so empty floors are passed over, and among equals the first wins: of
    // stores 3, 7 and 7 the second floor is chosen.
    for (auto& [id, floor] : floorDic)
        if (!floor.Lock && floor.Store > (fullest ? fullest->Store : 0))
            fullest = &floor;
    // The lock keeps the next caller from getting the same floor. Null means that every floor is
    // locked or empty.
    if (fullest)
        fullest->Lock = true;
    return fullest;
}

bool FactoryInfo::IsCurrntChooseFactory() const
{
    return FactoryMgr::Instance().IsCurrntChooseFactory(FactoryID);
}

bool FactoryInfo::IsOnScreen() const
{
    return IsCurrntChooseFactory() && SimulationHooks::Instance().sceneOnScreen();
}

void FactoryInfo::AddCoin(double gain)
{
    // The boost is applied as cash comes in, so `CollectCoin` pays out `m_coin` as it stands.
    SetCoin(m_coin + SimulationHooks::Instance().boostMul() * gain);
}

void FactoryInfo::CollectCoin()
{
    const WholeStep step; // paid and emptied as one, since the store is saved at each change
    CurrencyMgr::Instance().AddCoin(m_coin, FactoryID);
    SetCoin(0);
}

void FactoryInfo::SetCoin(double value)
{
    // `std::exchange` returns the old amount while storing the rounded new one, so the save is
    // written only when the whole number differs. The message below goes out even without a
    // change, but only for the current factory.
    if (const double before = std::exchange(m_coin, RoundHalfEven(value)); m_coin != before)
        SaveAmount(CoinKey(), m_coin);
    if (IsCurrntChooseFactory())
        Send::SendMsg(SendType::FactoryCoinChange, FactoryID);
}

std::string FactoryInfo::CoinKey() const
{
    return Format("Factory_{0}{1}", FACTORY_COIN_KEY, FactoryID);
}

void FactoryInfo::OnWorldChangeOver()
{
    productCarCTR.OnWorldChangeOver();
    // Releases the floors that `GetMaxStoreFloorInfo` has locked, so that they can be chosen
    // again.
    for (auto& [id, floor] : floorDic)
        floor.Lock = false;
}

} // namespace tide
