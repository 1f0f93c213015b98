// Timed income multipliers and the clock of the flying reward. Nothing grants a boost or shows that reward, so in play
// the multiplier is 1.
#pragma once

#include "framework/tables/RewardRows.h"
#include "screens/boosts/BoostTimer.h"

#include <span>
#include <vector>

namespace tide {

struct BoostInfo {
    const RefBoost& refBoost;
    int boostBackpack; ///< how many the player has
};

class BoostMgr : public Singleton<BoostMgr> {
public:
    static constexpr float MaxShowFlyTime = 60; ///< seconds before a flying reward is announced

    void Init();
    /// May run before `Init`.
    void Update();

    /// The sum of the running boosts; 1 when none runs.
    float GetTotalMul() const { return totalMul; }
    std::span<const BoostInfo> InfoList() const { return infoList; }

private:
    void SetTotalMul();
    void UpdateFlyTime();
    void OnSaveGame() const;
    void OnHideFlyReward() { isShowFly = false; }

    std::vector<BoostInfo> infoList;
    std::vector<BoostTimer> timerList;
    float totalMul = 1;
    bool isShowFly = false;
    float curShowFlyTime = 0;
};

} // namespace tide
