/*
 * Hands out the kit's settings and passes the game's events on to the analytics facades. The
 * progress overloads give names and values straight to AnalyticsManager, while the social, app and
 * attribution calls first pack their properties into one AnalyticsEvent through MakeEvent. The
 * settings live in a singleton, so later callers share the object that the first one loaded.
 */
#include "monetisation/kit/Kestrane.h"

#include "engine/core/Log.h"
#include "monetisation/kit/AnalyticsManager.h"
#include "monetisation/kit/AppAnalyticsMgr.h"
#include "monetisation/kit/AttributionMgr.h"
#include "monetisation/kit/JqLog.h"
#include "monetisation/kit/SocialEventsMgr.h"

namespace tide::Kestrane {
namespace {

constexpr std::size_t MaxEventCount = 4;

struct LoadedSettings : Singleton<LoadedSettings> {
    // An empty result is kept as well, so a file that was missing at the first call still counts
    // as missing at the next.
    std::optional<KestraneSettings> settings = KestraneSettings::Load();
};

AnalyticsEvent MakeEvent(std::string_view name, const Properties& parameters)
{
    AnalyticsEvent event{std::string(name), {}};
    // Properties keep their order, and a repeated key is appended again rather than replacing the
    // earlier one.
    for (const auto& [key, value] : parameters)
        event.parameters.emplace_back(key, value.ToText());
    return event;
}

} // namespace

const KestraneSettings& SDKSettings()
{
    const auto& settings = LoadedSettings::Instance().settings;
    // Has to come before the dereference, which is undefined for an empty optional.
    if (!settings)
        Fail("Can't find JqKestrane Settings file.");
    return *settings;
}

void TrackCustomEvent(std::string_view eventName, const Values& values)
{
    if (values.size() > MaxEventCount)
        JqLog::LogE("Event Error", Format("More than  {0} events count, please use other methods!", MaxEventCount));
    AnalyticsManager::Instance().TrackCustomEvent(eventName, values);
}

void TrackCustomEvent(std::string_view eventName, const Properties& properties)
{
    AnalyticsManager& analytics = AnalyticsManager::Instance();
    // The loop below sends nothing for an empty list, so the bare name goes out here. With the
    // properties level = 3 and coins = 20 the loop sends two events, one for each pair.
    if (properties.empty())
        analytics.TrackCustomEvent(eventName, {});
    for (const auto& [key, value] : properties)
        analytics.TrackCustomEvent(eventName, {key, value});
}

void TrackSocialCustomEvent(std::string_view eventName, const Properties& parameters)
{
    SocialEventsMgr::Instance().Log_Event(MakeEvent(eventName, parameters));
}

void TrackAppAnalyticsCustomEvent(std::string_view eventName, const Properties& parameters)
{
    AppAnalyticsMgr::Instance().Log_Event(MakeEvent(eventName, parameters));
}

void TrackAttributionCustomEvent(std::string_view eventName, const Properties& parameters)
{
    AttributionMgr::LogEvent(MakeEvent(eventName, parameters));
}

} // namespace tide::Kestrane
