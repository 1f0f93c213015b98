// Starts the four analytics services, and is itself the facade of the one that gets the game's own events.
#pragma once

#include "engine/core/Singleton.h"
#include "monetisation/kit/EventQueue.h"
#include "monetisation/kit/Kestrane.h"

namespace tide {

class AnalyticsManager : public Singleton<AnalyticsManager> {
public:
    /// App analytics, social events and attribution.
    void Initialize();
    /// The progress analytics, which start after the consent step has begun.
    void InstantiateProgressAnalytics();
    void OnApplicationResume();

    void TrackCustomEvent(std::string_view eventName, const Kestrane::Values& values);

private:
    EventQueue<std::string> progressEvents;
};

} // namespace tide
