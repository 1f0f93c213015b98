/*
 * Runs the ad service. `Init` starts it, and its callback hooks up the ad kinds and asks for their
 * first loads. Interstitials and rewarded ads each have a failure counter that sets the wait
 * before the next try; a failed banner is only noted and reported. The service's other callbacks
 * go straight to this class's public events.
 */
#include "monetisation/kit/AdsHandler.h"

#include "engine/core/Screen.h"
#include "engine/scene/Routine.h"
#include "engine/services/OutsideServices.h"
#include "monetisation/kit/ConsentMgr.h"
#include "monetisation/kit/Kestrane.h"

namespace tide {
namespace {

constexpr std::string_view AdTotalEvent = "ad_aa_Total_Event";
constexpr int MostDoublings = 6; // so the longest wait is 64 seconds
constexpr float BannerMargin = 10;

using Kestrane::SDKSettings;

AdMediation& Service()
{
    return *OutsideServices::Instance().adMediation;
}

void Report(const Kestrane::Values& nameAndDetail)
{
    Kestrane::TrackCustomEvent(AdTotalEvent, nameAndDetail);
}

// Passes the list by reference, so listeners added to `to` later are called too. The list must
// therefore outlive its entry in `from`.
void Relay(Listeners<>& from, const Listeners<>& to)
{
    from.Add(std::cref(to));
}

} // namespace

void AdsHandler::Init()
{
    // Consent is read once, here, so its status has to be settled before this call. Nothing is
    // loaded until the callback arrives.
    Service().Start(SDKSettings().mediationSDKKey, {.hasConsent = ConsentMgr::CanRequestAds()},
                    [this] { OnSdkInitializedEvent(); });
    Log::Info("【Ads Initialized】");
}

bool AdsHandler::IsInterstitialADReady() const
{
    return Service().IsLoaded(AdKind::Interstitial, SDKSettings().androidInterstitialAdUnitID);
}

bool AdsHandler::IsRewardADReady() const
{
    return Service().IsLoaded(AdKind::Rewarded, SDKSettings().androidRewardAdUnitID);
}

float AdsHandler::GetBannerHeigh() const
{
    // The height follows from the screen width and does not depend on `isBannerLoad`, so it is
    // also given while no banner is loaded.
    return Service().BannerHeight(Screen::Size().x) + BannerMargin;
}

void AdsHandler::OnSdkInitializedEvent()
{
    InitializeInterstitialAds();
    InitializeRewardedAds();
    // With the setting off nothing listens for banners, and `isBannerLoad` stays false.
    if (SDKSettings().enableBanner)
        InitializeBannerAds();
    if (SDKSettings().enableDevMode)
        Service().OpenTestTools();
}

void AdsHandler::Retry(int& failures, void (AdsHandler::*load)())
{
    // Counting comes before the shift, so the first failure waits 1 << 1 = 2 seconds, the second
    // 4, and the sixth and all later ones 64. The cap also keeps the shift small however long the
    // failures go on.
    failures = std::min(failures + 1, MostDoublings);
    Routines::Delay(static_cast<float>(1 << failures), [load] { (Instance().*load)(); });
}

// Interstitials

void AdsHandler::InitializeInterstitialAds()
{
    Log::Info("【InitializeInterstitialAds】");
    AdMediation::Events& ad = Service().On(AdKind::Interstitial);
    // All listeners are in place before the first load, so even an immediate answer is heard.
    ad.loaded.Add([this] { OnInterstitialLoaded(); });
    ad.loadFailed.Add([this](const AdError& error) { OnInterstitialFailed(error); });
    Relay(ad.displayed, OnInterShownEvent);
    Relay(ad.displayFailed, OnInterFailedToShowEvent);
    Relay(ad.clicked, OnInterClickEventEvent);
    Relay(ad.hidden, OnInterCloseEvent);
    LoadInterstitial();
}

void AdsHandler::LoadInterstitial()
{
    // Raised before the service is asked, so listeners hear of the request ahead of its outcome.
    OnInterLoadEvent();
    Log::Info("【OnInterLoadEvent】");
    Service().Load(AdKind::Interstitial, SDKSettings().androidInterstitialAdUnitID);
    Report({"ad_Total_Interstitial_Request"});
}

void AdsHandler::OnInterstitialLoaded()
{
    OnInterLoadSucceedEvent();
    Log::Info("【OnInterLoadSucceedEvent】");
    // Ends the row of failures: the next one waits 2 seconds again.
    retryAttempt = 0;
    Report({"ad_Total_Interstitial_Loaded"});
}

void AdsHandler::OnInterstitialFailed(const AdError& error)
{
    OnInterLoadFailEvent();
    Log::Info("【OnInterstitiaLoadlFailedEvent】:{}_{}", error.message, error.code);
    Retry(retryAttempt, &AdsHandler::LoadInterstitial);
    Report({"ad_Total_Interstitial_LoadFailed", error.message});
}

// Rewarded ads

void AdsHandler::InitializeRewardedAds()
{
    Log::Info("【InitializeRewardedAds】");
    AdMediation::Events& ad = Service().On(AdKind::Rewarded);
    ad.loaded.Add([this] { OnRewardedAdLoaded(); });
    ad.loadFailed.Add([this](const AdError& error) { OnRewardedAdFailed(error); });
    Relay(ad.displayed, OnRVShownEvent);
    Relay(ad.displayFailed, OnRVFailedToShowEvent);
    Relay(ad.clicked, OnRVClickEevent);
    Relay(ad.hidden, OnRVCloseEvent);
    Relay(ad.rewardEarned, OnRVRewardUserEvent);
    LoadRewardedAd();
}

void AdsHandler::LoadRewardedAd()
{
    Service().Load(AdKind::Rewarded, SDKSettings().androidRewardAdUnitID);
    Log::Info("【LoadRewardedAd】");
    Report({"ad_Total_Reward_Request"});
}

void AdsHandler::OnRewardedAdLoaded()
{
    OnRVLoadSucceedEvent();
    Log::Info("【OnRewardedAdLoadedEvent】");
    retryRVAttempt = 0;
    Report({"ad_Total_Reward_Loaded"});
}

void AdsHandler::OnRewardedAdFailed(const AdError& error)
{
    OnRVLoadFailedEvent();
    Log::Info("【OnRewardedAdFailedEvent】:{}_{}", error.message, error.code);
    // Rewarded ads count on their own, so failing interstitials do not lengthen this wait.
    Retry(retryRVAttempt, &AdsHandler::LoadRewardedAd);
    Report({"ad_Total_Reward_LoadFailed", error.message});
}

// The banner

void AdsHandler::InitializeBannerAds()
{
    Log::Info("【InitializeBannerAds】");
    AdMediation::Events& ad = Service().On(AdKind::Banner);
    ad.loaded.Add([this] { OnBannerLoaded(); });
    ad.loadFailed.Add([this](const AdError& error) { OnBannerFailed(error); });
    Relay(ad.clicked, OnBannerClickEvent);
    Service().CreateBanner(SDKSettings().androidBannerAdUnitID);
}

void AdsHandler::OnBannerLoaded()
{
    // Set before the event, so a listener that asks `IsBannerLoad` gets the new state.
    isBannerLoad = true;
    OnBannerLoadEvent();
    // `exchange` lets only the first load set the background; later loads skip it.
    if (!std::exchange(isSetBannerBG, true))
        Service().SetBannerBackground(SDKSettings().androidBannerAdUnitID, {1, 1, 1, 1});
    Log::Info("【OnBannerAdLoadedEvent】");
    Report({"ad_Total_Banner_Loaded"});
}

void AdsHandler::OnBannerFailed(const AdError& error)
{
    // A failure after a good load also clears the flag, and the next load that succeeds sets it
    // again.
    isBannerLoad = false;
    OnBannerLoadFailEvent();
    Log::Info("【OnBannerAdLoadFailedEvent】{}:{}", error.code, error.message);
    Report({"ad_Total_Banner_LoadFailed", error.message});
}

} // namespace tide
