// The forklifts of one factory and their speed.
#pragma once

#include "simulation/forklifts/ProductCarInfo.h"

#include <deque>

namespace tide {

class ProductCarCTR {
public:
    static constexpr int MostForklifts = 9; // one for each parking spot

    explicit ProductCarCTR(FactoryInfo& factory);

    void Update(float mul);

    /// Units per second, before taps and speed-ups.
    float Speed() const;
    /// Null when no parking spot is left for it.
    ProductCarInfo* AddProductCar();
    /// Puts every forklift back on its spot. A load on board is lost.
    void OnWorldChangeOver();

    FactoryInfo& factoryInfo;
    std::deque<ProductCarInfo> ProductCars;
};

} // namespace tide
