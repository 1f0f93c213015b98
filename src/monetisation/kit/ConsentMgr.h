// The consent step at the start of a run. However it ends, the ads layer starts after it, once.
#pragma once

#include "engine/core/Singleton.h"

#include <optional>
#include <string>

namespace tide {

class ConsentMgr : public Singleton<ConsentMgr> {
public:
    void Init();

    /// Consent has been obtained, or is not required.
    static bool CanRequestAds();
    /// The form is asked for only from the day on which the rule came into force, and always in dev mode.
    static bool IsShowTime();

private:
    void InitializeAdsConsent();
    void GatherConsent();
    void OnConsentInfoUpdated(const std::optional<std::string>& error);
    void OnConsentComplete(const std::optional<std::string>& error);
    void InitializeAdsLayer();

    bool adsStarted = false;
};

} // namespace tide
