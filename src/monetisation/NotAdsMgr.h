// The ad removal that every player holds: rewarded offers pay without an ad, some of them only so often a day.
#pragma once

#include "engine/core/Singleton.h"
#include "framework/Enums.h"

#include <string>

namespace tide {

/// The values left out are reserved.
NAMED_ENUM(RemoveADType, Plus = 2);

class NotAdsMgr : public Singleton<NotAdsMgr> {
public:
    static constexpr int MaxRewardPlusCount = 10; ///< double-income offers a day

    void init();

    tide::RemoveADType RemoveADType() const { return tide::RemoveADType::Plus; }

    /// Whether the offer may pay now. At its daily cap it may not, and a toast says so.
    bool IsRemoveRewardAD(ADType adType) const;
    bool IsMaxRewardPlusCount(ADType adType) const;

    /// Uses today. Only placements with a cap are counted.
    int GetRewardPlusCount(ADType adType) const;
    void AddRewardPlusCount(ADType adType, int uses);
    /// The daily cap; 0 for a placement without one.
    int GetRewardPlusMaxCount(ADType adType) const;
    /// Uses left today; 0 for a placement without a cap.
    int GetRemainRemoveADTime(ADType adType) const;
    /// "Free accesses today: 7/10" as rich text, red once none is left.
    std::string GetRemainTimeDesc(ADType adType) const;

private:
    void ResetRewardPlusCount();
};

} // namespace tide
