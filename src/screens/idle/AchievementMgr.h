// The achievements of each world as the save holds them. Nothing advances or shows them.
#pragma once

#include "framework/tables/RewardRows.h"

#include <span>
#include <vector>

namespace tide {

struct AchievementData {
    const RefAchievement& refAchievement;
    int curValue;
    int state;
};

class AchievementMgr : public Singleton<AchievementMgr> {
public:
    void Init();

    std::span<const AchievementData> GetWorldList(int worldID) const;

private:
    OrderedMap<int, std::vector<AchievementData>> worldDic;
};

} // namespace tide
