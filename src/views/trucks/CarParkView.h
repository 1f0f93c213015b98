// The row of parked trucks that stands for those not yet bought.
#pragma once

#include "views/common/PooledModel.h"

namespace tide {

class FactoryInfo;

class CarParkView {
public:
    explicit CarParkView(const FactoryInfo& factory) : factoryInfo(factory) {}

    void RefreshCarView();
    void ClearView() { CarObjs.clear(); }

private:
    const FactoryInfo& factoryInfo;
    std::vector<PooledModel> CarObjs;
};

} // namespace tide
