// What garbage trucks and forklifts have in common: a place along a route, a load, and the boost that a tap gives.
#pragma once

#include "framework/Enums.h"

namespace tide {

class FactoryInfo;

class Vehicle {
public:
    /// Starts a tap boost of `timer` seconds in place of what is left of the last one.
    void Boost(float timer);
    bool isBoost() const { return boostTimer > 0; }

    FactoryInfo& factoryInfo;
    float curDis = 0; ///< distance along the present route; it may run past `maxDis`
    float maxDis = 0;
    int CarryNum = 0;
    float boostTimer = 0;
    float boostRate = 1;

protected:
    explicit Vehicle(FactoryInfo& factory) : factoryInfo(factory) {}

    /// Runs the tap boost down by one frame and gives the speed with it. A running speed-up outranks the tap.
    float UpdateBoost(float speed, AcceleratedType speedUp);
};

} // namespace tide
