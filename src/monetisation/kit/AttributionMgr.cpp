/*
 * Starts the attribution service with the keys from the settings, forwards ad revenue to it and
 * sends it events. `LogEvent` has no queue in front of it, so nothing here holds back an event
 * raised before `Init`.
 */
#include "monetisation/kit/AttributionMgr.h"

#include "engine/core/Log.h"
#include "engine/services/OutsideServices.h"
#include "framework/Version.h"
#include "monetisation/kit/JqLog.h"
#include "monetisation/kit/Kestrane.h"

namespace tide::AttributionMgr {

void Init()
{
    const KestraneSettings& settings = Kestrane::SDKSettings();
    OutsideServices& services = OutsideServices::Instance();
    Attribution& service = *services.attribution;

    service.Start({settings.AttributionAPIkey, settings.AttributionSecretkey, settings.socialAppId});
    services.adMediation->revenuePaid.Add([&service](double amount) { service.SendAdRevenue(amount); });
    // The result is only logged; a refusal does not stop the start.
    const bool taken = service.SetGlobalProperty("app version", AppVersion);
    JqLog::Log("Attribution", fmt::format("SetGlobalProperty {}", taken));
}

void LogEvent(const AnalyticsEvent& event)
{
    OutsideServices::Instance().attribution->Send(event);
}

} // namespace tide::AttributionMgr
