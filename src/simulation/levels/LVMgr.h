// Owns the level objects of all factories.
#pragma once

#include "engine/core/Singleton.h"
#include "simulation/levels/LVInfo.h"

#include <deque>

namespace tide {

class LVMgr : public Singleton<LVMgr> {
public:
    /// Makes one level for each row of the level table.
    void InitDic();

    /// A factory without a row of that type gets a copy of factory 1's; throws when that is missing too.
    /// To read or buy a level of a running factory use `FactoryInfo::Level`, which knows the lift speed's special
    /// limit.
    LVInfo& GetLVInfo(LVProfitType type, int factoryID);

private:
    LVInfo* Find(LVProfitType type, int factoryID);

    std::deque<RefLv> copiedRows;
    std::deque<LVInfo> upgradeDic;
};

} // namespace tide
