/*
 * Builds the level objects from the table and finds them by type and factory with a linear search,
 * adding missing ones on demand.
 */
#include "simulation/levels/LVMgr.h"

#include "engine/core/Log.h"

namespace tide {

void LVMgr::InitDic()
{
    for (const auto& [index, row] : RefLv::Rows())
        upgradeDic.emplace_back(row);
}

LVInfo& LVMgr::GetLVInfo(LVProfitType type, int factoryID)
{
    if (LVInfo* own = Find(type, factoryID))
        return *own;

    const LVInfo* source = Find(type, 1);
    if (!source)
        Fail("No level row of type {0} for factory {1}", EnumName(type), factoryID);
    // The row is stored first because the level keeps a reference to it. Growing a deque at its
    // end leaves earlier references valid.
    return upgradeDic.emplace_back(copiedRows.emplace_back(RefLv::CpyRefLv(source->refLv, factoryID)));
}

LVInfo* LVMgr::Find(LVProfitType type, int factoryID)
{
    for (LVInfo& level : upgradeDic)
        if (level.refLv.FactoryID == factoryID && level.refLv.ProfitType == type)
            return &level;
    return nullptr;
}

} // namespace tide
