/*
 * Starts the analytics in two stages and turns the game's own events into single names for the
 * progress analytics. `Initialize` brings up the first three services;
 * `InstantiateProgressAnalytics` opens the queue later, and events tracked before that wait in it.
 */
#include "monetisation/kit/AnalyticsManager.h"

#include "engine/services/OutsideServices.h"
#include "monetisation/kit/AppAnalyticsMgr.h"
#include "monetisation/kit/AttributionMgr.h"
#include "monetisation/kit/JqLog.h"
#include "monetisation/kit/SocialEventsMgr.h"

namespace tide {
namespace {

constexpr std::string_view Tag = "JorquelAnalytics";

} // namespace

void AnalyticsManager::Initialize()
{
    AppAnalyticsMgr::Instance().Init();
    JqLog::Log(JqLog::BootTag, "Initializing app analytics");
    SocialEventsMgr::Instance().Init();
    JqLog::Log(JqLog::BootTag, "Initializing social events");
    AttributionMgr::Init();
    JqLog::Log(JqLog::BootTag, "Initializing attribution");
}

void AnalyticsManager::InstantiateProgressAnalytics()
{
    ProgressAnalytics& service = *OutsideServices::Instance().progressAnalytics;
    service.Start();
    JqLog::Log(Tag, "Progress analytics initialized");
    // Opening sends the waiting events at once, so the service has to be started first.
    progressEvents.Open([&service](const std::string& name) { service.Send(name); });
}

void AnalyticsManager::OnApplicationResume()
{
    SocialEventsMgr::Instance().Init();
}

void AnalyticsManager::TrackCustomEvent(std::string_view eventName, const Kestrane::Values& values)
{
    // Values are joined to the name with colons: "minutes" with the value 5 becomes "minutes:5".
    // Without values the name stays bare.
    std::string fullName(eventName);
    for (const FormatArg& value : values)
        fullName.append(":").append(value.ToText());
    progressEvents.Send(std::move(fullName));
    JqLog::Log(Tag, Format("TrackCustomEvent {0}", eventName));
}

} // namespace tide
