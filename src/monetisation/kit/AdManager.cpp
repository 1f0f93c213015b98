/*
 * Decides when the next interstitial may come and answers whether ads are loaded. `Init` reads the
 * settings and starts `AdsHandler`; from then on `OnUpdate` first runs down the opening wait and
 * then the pause between two ads. The ready flag stays up until an interstitial closes, which
 * starts the pause anew.
 */
#include "monetisation/kit/AdManager.h"

#include "engine/core/Time.h"
#include "engine/services/Preferences.h"
#include "monetisation/kit/AdsHandler.h"
#include "monetisation/kit/Kestrane.h"

namespace tide {
namespace {

constexpr std::string_view RewardAdCountKey = "PLAYER_AD_COUNT";
constexpr std::string_view InterstitialAdCountKey = "PLAYER_INTERSTITIAL_AD_COUNT";
constexpr std::string_view FirstOpenKey = "AD_IS_FIRST_OPEN"; // 1 for yes, -1 for no

} // namespace

void WaitLogEvent::Update()
{
    if (waitTime > 0)
        waitTime -= Time::Delta();
}

void AdManager::Init()
{
    rewardAdCount = Preferences::GetInt(RewardAdCountKey);
    interstitialAdCount = Preferences::GetInt(InterstitialAdCountKey);

    const KestraneSettings& settings = Kestrane::SDKSettings();
    interIntervalTime = settings.interstitialIntervalTime;
    if (settings.enableOpenIntervalTime) {
        // A missing key reads as 1, so the first start with this setting on is the first open. The
        // -1 stored below gives later starts the other wait.
        const bool isFirstOpen = Preferences::GetInt(FirstOpenKey, 1) == 1;
        cutdownOpenTime =
            isFirstOpen ? settings.firstOpenInterstitialIntervalTime : settings.OpenInterstitialIntervalTime;
        Preferences::SetInt(FirstOpenKey, -1);
        Preferences::Flush();
    }

    // No pause is owed before the first interstitial. Frames that ran during the consent form count for nothing.
    curInterTime = interIntervalTime;
    // Frames before `Init` see an interval of 0, so `UpdatePacing` may already have raised this
    // flag.
    isReadyInterTime = false;

    // Hooked up before the handler starts. The pause runs from the closing of an ad, not from its
    // showing.
    AdsHandler::Instance().OnInterCloseEvent.Add([this] { ResetInterTime(); });
    AdsHandler::Instance().Init();
    started = true;
}

void AdManager::OnUpdate()
{
    interLogEvent.Update();
    rewardLogEvent.Update();
    if (!isReadyInterTime)
        UpdatePacing();
}

void AdManager::UpdatePacing()
{
    cutdownOpenTime = std::max(cutdownOpenTime - Time::Delta(), 0.f);
    // With 10 seconds to wait and a pause of 30, nothing is added for 10 seconds. Then
    // `curInterTime`, which began at 30, passes the test in the same frame.
    if (cutdownOpenTime > 0)
        return;
    curInterTime += Time::Delta();
    if (curInterTime >= interIntervalTime) {
        isReadyInterTime = true;
        curInterTime = 0;
    }
}

bool AdManager::IsInterstitialADReady() const
{
    return started && AdsHandler::Instance().IsInterstitialADReady();
}

bool AdManager::IsRewardADReady() const
{
    return started && AdsHandler::Instance().IsRewardADReady();
}

bool AdManager::IsBannerADReady() const
{
    return started && AdsHandler::Instance().IsBannerLoad();
}

float AdManager::GetBannerHeigh() const
{
    return started ? AdsHandler::Instance().GetBannerHeigh() : 0;
}

bool AdManager::IsInterstitialCanShow() const
{
    return isReadyInterTime && IsInterstitialADReady();
}

void AdManager::ResetInterTime()
{
    isReadyInterTime = false;
    curInterTime = 0;
}

} // namespace tide
