// The integration kit's settings, read from assets/Kestrane/Settings.xml. No key or secret is built into the program,
// and none may be written to the log.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tide {

struct KestraneSettings {
    /// Nothing when the file is missing. A malformed or unknown setting is an Error.
    static std::optional<KestraneSettings> Load();

    bool enableFPS = false;
    /// Brings up the consent form at every start, and the ad service's test tools.
    bool enableDevMode = false;
    std::vector<std::string> testDeviceIDs;

    /// The first interstitial of a run waits longer than those after it. All times are seconds.
    bool enableOpenIntervalTime = true;
    float firstOpenInterstitialIntervalTime = 180;
    float OpenInterstitialIntervalTime = 60;
    float interstitialIntervalTime = 15;

    bool enableAdReview = true;
    bool enableBanner = false;
    bool enableIOSBanner = false;

    std::string mediationSDKKey;
    std::string androidAdAppID, androidRewardAdUnitID, androidInterstitialAdUnitID, androidBannerAdUnitID;
    std::string iOSAdAppID, iOSRewardAdUnitID, iOSInterstitialAdUnitID, iOSBannerAdUnitID;

    std::string progressAnalyticsAndroidGameKey, progressAnalyticsAndroidSecretKey;
    std::string progressAnalyticsIosGameKey, progressAnalyticsIosSecretKey;
    std::string socialAppId, clientToken;
    std::string AttributionAPIkey, AttributionSecretkey, EditorIdfa;
};

} // namespace tide
