// The top of the ads layer: it paces the interstitials and tells the game which ads are ready.
#pragma once

#include "framework/scene/SingletonComponent.h"

namespace tide {

/// Lets a request for an ad that is not loaded be reported only every few seconds.
class WaitLogEvent {
public:
    static constexpr float DelayTime = 5; ///< seconds

    void Update();
    bool IsReadyLogEvent() const { return waitTime <= 0; }
    void AddDelayTime() { waitTime = DelayTime; }
    void RemoveTime() { waitTime = 0; }

private:
    float waitTime = 0;
};

class AdManager final : public SingletonComponent<AdManager> {
public:
    /// Called by the consent step.
    void Init();
    void OnUpdate() override;

    /// Before `Init` nothing is loaded, and the handler below is not asked: without usable settings the kit never
    /// starts it.
    bool IsInterstitialADReady() const;
    bool IsRewardADReady() const;
    bool IsBannerADReady() const;
    float GetBannerHeigh() const;
    /// One is loaded, and the wait after the start or after the last one is over.
    bool IsInterstitialCanShow() const;
    /// Starts the pause between two interstitials.
    void ResetInterTime();

    /// Ads shown in all runs so far.
    int RewardAdCount() const { return rewardAdCount; }
    int InterstitialAdCount() const { return interstitialAdCount; }

    WaitLogEvent interLogEvent, rewardLogEvent;

private:
    void UpdatePacing();

    int rewardAdCount = 0;
    int interstitialAdCount = 0;

    // All in seconds.
    float cutdownOpenTime = 0;   ///< left of the wait after the start
    float interIntervalTime = 0; ///< the pause between two interstitials
    float curInterTime = 0;      ///< how much of it has passed
    bool isReadyInterTime = false;
    bool started = false; ///< by `Init`
};

} // namespace tide
