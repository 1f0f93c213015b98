/*
 * Joins each achievement row with its value and state from the save, and groups the results by
 * world for lookup.
 */
#include "screens/idle/AchievementMgr.h"

#include "engine/core/Format.h"
#include "framework/save/LocalSave.h"

namespace tide {

void AchievementMgr::Init()
{
    // Entries are appended, so a second call would list each achievement twice.
    for (const auto& [index, row] : RefAchievement::Rows())
        worldDic[row.WorldID].push_back({row, LocalSave::GetInt(Format("AchievementCurValue_{0}", index), 0, {0}),
                                         LocalSave::GetInt(Format("AchievementState_{0}", index), 0, {0})});
}

std::span<const AchievementData> AchievementMgr::GetWorldList(int worldID) const
{
    if (const std::vector<AchievementData>* achievements = worldDic.Find(worldID))
        return *achievements;
    // A world without achievements gives an empty list.
    return {};
}

} // namespace tide
