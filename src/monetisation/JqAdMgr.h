// The gate through which every feature asks for an ad. With the ad removal held, none is ever shown.
#pragma once

#include "engine/core/Singleton.h"
#include "framework/Enums.h"

#include <functional>

namespace tide {

class JqAdMgr : public Singleton<JqAdMgr> {
public:
    void Init();

    /// Runs `done` at once, unless the placement has reached its daily cap.
    void ShowRewardAD(ADType adType, const std::function<void()>& done);
    /// Marks a moment at which an interstitial would fit. `action` is for when it closes, so it never runs.
    void ShowInterstitialAD(const std::function<void()>& action = {});

    bool IsRewardADReady() const;
    bool IsInterADReady() const;
    bool IsInterADTimeReady() const;
    bool IsBannerADReady() const;
    /// The room that windows leave at the bottom of the screen, where the ad removal lets no banner show.
    float GetBannerHeight() const { return 0; }

    ADType LastADType() const { return lastADType; }

private:
    ADType lastADType = ADType::None;
};

} // namespace tide
