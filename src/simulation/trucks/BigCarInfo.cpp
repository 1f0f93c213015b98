/*
 * Counts units and crates for each side of the truck, and sends it off when the left has all its
 * crates. While `CoolingTimer` runs, new loads are dropped.
 */
#include "simulation/trucks/BigCarInfo.h"

#include "engine/core/Time.h"
#include "framework/bus/Send.h"
#include "simulation/factory/FactoryInfo.h"

#include <algorithm>

namespace tide {

void BigCarInfo::Update(float mul)
{
    if (CoolingTimer > 0)
        CoolingTimer -= Time::Delta() * mul;
}

void BigCarInfo::AddStore(int TypeIndex, int num, bool istLeftStore)
{
    constexpr int UnitsPerCrate = MaxStore / MaxShowStore;
    if (CoolingTimer > 0)
        return;

    int& units = istLeftStore ? leftStore : rightStore;
    std::vector<int>& crates = istLeftStore ? leftStroreTypes : rightStroreTypes;
    units = std::clamp(units + num, 0, MaxStore);
    // A crate stands for 10 units and appears with its first: units 1 and 11 each add one. A call
    // adds one crate at most, so 25 units on an empty side show one.
    if (std::ssize(crates) * UnitsPerCrate < units) {
        crates.push_back(TypeIndex);
        Send::SendMsg(SendType::BigCarAddStore, factoryInfo.FactoryID, TypeIndex, istLeftStore);
    }
    if (istLeftStore && std::ssize(crates) >= MaxShowStore)
        DriveOff();
}

void BigCarInfo::DriveOff()
{
    CoolingTimer = CDTime;
    leftStroreTypes.clear();
    leftStore = 0;

    // A right side with fewer than 12 crates keeps its load through the trip.
    const bool rightLeavesToo = std::ssize(rightStroreTypes) >= MaxShowStore;
    if (rightLeavesToo) {
        rightStroreTypes.clear();
        rightStore = 0;
    }
    Send::SendMsg(SendType::BigCarFull, factoryInfo.FactoryID, rightLeavesToo);
}

} // namespace tide
