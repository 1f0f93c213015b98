// All that the offers need from the guide and from the ads layer. app/Wiring.cpp connects these.
#pragma once

#include "engine/core/Singleton.h"

#include <functional>

namespace tide {

struct MonetisationHooks : Singleton<MonetisationHooks> {
    /// The first-play guide is running.
    std::function<bool()> inGuide = [] { return false; };

    /// Has the ads layer call back whenever an interstitial closes.
    std::function<void(void (*onClose)())> listenToInterClose = [](auto) {};
    std::function<bool()> isRewardADReady = [] { return false; };
    std::function<bool()> isInterstitialADReady = [] { return false; };
    /// An interstitial is loaded and the pause since the last one is over.
    std::function<bool()> isInterstitialCanShow = [] { return false; };
    std::function<bool()> isBannerADReady = [] { return false; };
};

} // namespace tide
