// The facade of the install attribution.
#pragma once

#include "engine/services/AnalyticsServices.h"

namespace tide::AttributionMgr {

void Init();
void LogEvent(const AnalyticsEvent& event);

} // namespace tide::AttributionMgr
