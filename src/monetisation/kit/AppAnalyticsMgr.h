// The facade of the app analytics and crash reports. It also keeps the sum of all ad revenue.
#pragma once

#include "engine/scene/Routine.h"
#include "engine/services/AnalyticsServices.h"
#include "monetisation/kit/EventQueue.h"

namespace tide {

class AppAnalyticsMgr : public Singleton<AppAnalyticsMgr> {
public:
    void Init();
    void Log_Event(AnalyticsEvent event) { events.Send(std::move(event)); }

    float LastADRevenue() const { return lastADRevenue; }

private:
    Routine StartWhenChecked(AppAnalytics& service);
    void OnAdRevenue(double amount);

    float lastADRevenue = 0;
    EventQueue<AnalyticsEvent> events;
};

} // namespace tide
