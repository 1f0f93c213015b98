// Keeps an interstitial and a rewarded ad loaded, retries the loads that fail, reports each step to the analytics and
// passes the ad service's callbacks on as events of its own.
#pragma once

#include "engine/services/AdServices.h"
#include "framework/scene/SingletonComponent.h"

namespace tide {

class AdsHandler final : public SingletonComponent<AdsHandler> {
public:
    /// Starts the ad service with the outcome of the consent step.
    void Init();

    bool IsInterstitialADReady() const;
    bool IsRewardADReady() const;
    bool IsBannerLoad() const { return isBannerLoad; }
    /// With a margin above it.
    float GetBannerHeigh() const;

    Listeners<> OnInterLoadEvent, OnInterLoadFailEvent, OnInterLoadSucceedEvent;
    Listeners<> OnInterShownEvent, OnInterFailedToShowEvent, OnInterCloseEvent, OnInterClickEventEvent;
    Listeners<> OnRVLoadSucceedEvent, OnRVLoadFailedEvent;
    Listeners<> OnRVShownEvent, OnRVFailedToShowEvent, OnRVCloseEvent, OnRVClickEevent, OnRVRewardUserEvent;
    Listeners<> OnBannerLoadEvent, OnBannerLoadFailEvent, OnBannerClickEvent;

private:
    void OnSdkInitializedEvent();

    void InitializeInterstitialAds();
    void LoadInterstitial();
    void OnInterstitialLoaded();
    void OnInterstitialFailed(const AdError& error);

    void InitializeRewardedAds();
    void LoadRewardedAd();
    void OnRewardedAdLoaded();
    void OnRewardedAdFailed(const AdError& error);

    void InitializeBannerAds();
    void OnBannerLoaded();
    void OnBannerFailed(const AdError& error);

    /// Counts one more failure in a row, and loads again after a wait that doubles with each.
    void Retry(int& failures, void (AdsHandler::*load)());

    int retryAttempt = 0;   ///< failed interstitial loads in a row
    int retryRVAttempt = 0; ///< the same for rewarded ads
    bool isBannerLoad = false;
    bool isSetBannerBG = false;
};

} // namespace tide
