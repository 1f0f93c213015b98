// The services beyond the device. Those that the game ships with open no connection: they write to the log what they
// would have sent, need no consent and have no ads. A port or a test puts others here before the game starts.
#pragma once

#include "engine/core/Singleton.h"
#include "engine/services/AdServices.h"
#include "engine/services/AnalyticsServices.h"

#include <memory>

namespace tide {

/// The store's own dialog for rating the game.
class RatingDialog {
public:
    virtual ~RatingDialog() = default;
    virtual void Show() = 0;
};

struct OutsideServices : Singleton<OutsideServices> {
    OutsideServices();

    std::unique_ptr<AdMediation> adMediation;
    std::unique_ptr<AdNetwork> adNetwork;
    std::unique_ptr<ConsentService> consent;
    std::unique_ptr<ProgressAnalytics> progressAnalytics;
    std::unique_ptr<AppAnalytics> appAnalytics;
    std::unique_ptr<SocialEvents> socialEvents;
    std::unique_ptr<Attribution> attribution;
    std::unique_ptr<RatingDialog> ratingDialog;
};

} // namespace tide
