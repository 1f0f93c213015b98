// The enumerations that table cells name or that several layers share. Names and values both reach the save.
#pragma once

#include "engine/core/NamedEnum.h"

namespace tide {

// clang-format off

// Factories
NAMED_ENUM(FactoryType, Garbage = 1);
NAMED_ENUM(ProductType, Product = 1);
NAMED_ENUM(WorldType, Land, Water);
NAMED_ENUM(CurrencyType, Cash, Diamond);

/// What an upgrade level changes.
NAMED_ENUM(LVProfitType,
    UnlockFloor, FloorVolume, LiftUnlock, LiftCap, LiftSpeed, AddIncome, UnlockOrderSystem, PackCarCap, PackCarNum,
    PackCarSpeed, TranslatorSpeed, TranslatorNum, GarbageCollectorNum, GarbageCollectorSpeed, GarbageCollectorCap,
    WorkerDealSpeed);

// Manager cards
/// A card's department.
NAMED_ENUM(ManagerCardType, None, All, Port, Office, Machine, AutoArea);
NAMED_ENUM(ManagerCardRarity, Common = 1, Rare, Epic);
NAMED_ENUM(ManagerCardSkill,
    None, Efficient, Capacity, SpeedCost, CapacityCost, ForkliftCapacity, MachineCapacity, ForkliftCapacityCost,
    MachineCapacityCost, OrderReward, ClickEfficient, OrderExtension, EpicOrder, VehicleSpeed, TruckSpeed,
    ForkliftSpeed, MissionReward, BrickPrice, PriceCost);
NAMED_ENUM(CEOSkillType, AwayTime, AwayProfit, UpgradePrice1, UpgradePrice2, Profits, FactorTime, FloorTime);

// Missions and rewards
NAMED_ENUM(MissionType,
    Null = 0,
    ForkliftCapacity = 100, ExcavatorCapacity, ExcavatorSpeed,
    ProductPrice = 200, TruckSpeed, ForkliftSpeed,
    ClickAcc = 300, UpgradeManager, NewManager,
    OpenChest = 400, UseTimeAcc, MachineCapacity,
    EarnCash = 500, SpendCash, CompleteOrder,
    TruckCount = 600, ExcavatorCount, ForkliftCount,
    PlayTime = 700);
/// A Global mission follows the highest value ever reported; a Single one adds up what is reported while it runs.
NAMED_ENUM(MissionMethod, Global, Single);
NAMED_ENUM(RewardType, Coin, Item, Diamond, Chest);
NAMED_ENUM(ChestRarity, Free = 1, Rare, Epic, Legendary, FreeMgr);
NAMED_ENUM(UnLockType, None, Gold, Task, AD, Diamond);
NAMED_ENUM(ItemType, TimeWarp);
NAMED_ENUM(BoostType,
    Boost_x2, Boost_x4, Boost_x5, Boost_x10, Boost_x20, Boost_x50, Boost_x100, Boost_x500, Boost_x1000);
NAMED_ENUM(AchievementType, Product);
NAMED_ENUM(TaskType, Nothing, SignInDay, GradeNum, BestScore, GameTimes, ReliveTimes);

// Offers
/// What an offered speed-up hastens: garbage trucks, forklifts or sea collectors.
NAMED_ENUM(AcceleratedType, GarbageCar, ProductCar, Collect);
/// The placements of rewarded offers. The values left out are reserved.
NAMED_ENUM(ADType,
    None = 0, FlyCoin = 2, Offline = 5,
    SkipUnlockTime = 28, fly, DoubleMissionDiamond, DoubleIncome, DoubleSign, OrderAdd5Min, AcceleratSalvageMachine,
    AcceleratForklift, AcceleratGarbageCar, FreeChest);

/// Each name is also that of a resource under "Sound/".
NAMED_ENUM(SoundType, click, cost, coinGet, ADBtn, up);

// clang-format on

} // namespace tide
