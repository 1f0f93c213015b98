// The facade of the social network's app events.
#pragma once

#include "engine/core/Singleton.h"
#include "engine/services/AnalyticsServices.h"
#include "monetisation/kit/EventQueue.h"

namespace tide {

class SocialEventsMgr : public Singleton<SocialEventsMgr> {
public:
    /// Starts the service or, if it runs already, tells it that the game is active again.
    void Init();
    void Log_Event(AnalyticsEvent event) { events.Send(std::move(event)); }

private:
    void InitCallback();

    EventQueue<AnalyticsEvent> events;
};

} // namespace tide
