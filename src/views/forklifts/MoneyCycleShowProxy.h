// The label that floats up from a sale, as "500 x2": the cash, and apart from it the factor that perks put on it.
#pragma once

#include "views/common/RecycleProxy.h"

namespace tide {

class MoneyCycleShowProxy final : public RecycleProxy {
public:
    void work(float stayTime, double coins);
};

} // namespace tide
