// The big sales truck. It only keeps count of its load for the views: the forklifts are paid whether it is there or
// not.
#pragma once

#include <vector>

namespace tide {

class FactoryInfo;

class BigCarInfo {
public:
    static constexpr int MaxStore = 120;    // units on each side
    static constexpr int MaxShowStore = 12; // crates on each side
    static constexpr float CDTime = 7;      // seconds away

    explicit BigCarInfo(FactoryInfo& factory) : factoryInfo(factory) {}

    void Update(float mul);
    /// Loads `num` units made on the floor of index `TypeIndex`. A full left side sends the truck off.
    void AddStore(int TypeIndex, int num, bool istLeftStore);

    FactoryInfo& factoryInfo;
    float CoolingTimer = 0; ///< seconds until the truck is back
    int leftStore = 0;
    int rightStore = 0;
    // The floor index of each crate, in loading order.
    std::vector<int> leftStroreTypes;
    std::vector<int> rightStroreTypes;

private:
    void DriveOff();
};

} // namespace tide
