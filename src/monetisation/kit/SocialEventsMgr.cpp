/*
 * Starts the social network's event service, or reports an activation if it runs already. After a
 * successful start InitCallback opens the event queue with the function that sends to the service.
 */
#include "monetisation/kit/SocialEventsMgr.h"

#include "engine/core/Time.h"
#include "engine/services/OutsideServices.h"
#include "monetisation/kit/JqLog.h"

namespace tide {
namespace {

constexpr std::string_view Tag = "SocialEvents";

SocialEvents& Service()
{
    return *OutsideServices::Instance().socialEvents;
}

// Game time stands still while the game is hidden. Showing it again sets the scale to 1, whatever
// it was before.
void OnHideGame(bool isGameShown)
{
    Time::SetScale(isGameShown ? 1 : 0);
}

} // namespace

void SocialEventsMgr::Init()
{
    if (Service().IsStarted())
        Service().ReportActivation();
    else
        Service().Start([this] { InitCallback(); }, OnHideGame);
}

void SocialEventsMgr::InitCallback()
{
    // The callback does not imply success. On failure the queue stays unopened.
    if (!Service().IsStarted()) {
        JqLog::LogE(Tag, "Failed to initialize");
        return;
    }
    Service().ReportActivation();
    events.Open([](const AnalyticsEvent& event) { Service().Send(event); });
    JqLog::Log(Tag, "Initialized");
}

} // namespace tide
