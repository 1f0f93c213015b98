/*
 * Boots the kit from a root object and keeps one instance in charge. `OnCreate` checks the
 * settings, claims the boot and starts the parts in an order they depend on. Afterwards the
 * component only refreshes the frame rate text and reports a resume to the analytics.
 */
#include "monetisation/kit/JqKestraneBehaviour.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/templates/Templates.h"
#include "framework/tools/Util.h"
#include "monetisation/kit/AnalyticsManager.h"
#include "monetisation/kit/ConsentMgr.h"
#include "monetisation/kit/JqCoDelegator.h"
#include "monetisation/kit/JqSDKTime.h"
#include "monetisation/kit/Tracking.h"

namespace tide {
namespace {

struct Boot : Singleton<Boot> {
    const JqKestraneBehaviour* instance = nullptr;
};

} // namespace

void JqKestraneBehaviour::Read(const Element& element)
{
    logLevel = element.Choice("JqLogLevel", {"ERROR", "WARNING", "DEBUG"}, logLevel);
}

void JqKestraneBehaviour::OnCreate()
{
    if (Object().Parent())
        Fail("The JqKestrane object has to be at the root level.");
    const KestraneSettings* settings = nullptr;
    try {
        settings = &Kestrane::SDKSettings();
    } catch (const Error& unusable) {
        // The game plays on without its outside services, and holds the ad removal, so this is no fault of play.
        Log::Warning("{}", unusable.what());
        // `Boot` is left unclaimed and the consent step never runs from here, so `AdManager` is
        // not started either.
        return;
    }
    // A further copy, such as one from a scene loaded again, removes its whole object and starts
    // nothing.
    if (Boot::Instance().instance) {
        Object().Destroy();
        return;
    }
    Boot::Instance().instance = this;

    // Added before the analytics, whose `Init` runs its dependency check as a routine on this
    // host.
    Object().Add<JqCoDelegator>();
    Object().Add<JqSDKTime>();
    if (settings->enableFPS)
        fpsText = &Templates::Instantiate("Kestrane/FrameRate", &Object()).At<Label>("Text");
    if (Tracking::TryIsAdvertisingTracking())
        Tracking::TryRequestTracking();
    // Until this call only errors pass the kit's log, so it precedes the start-up messages.
    JqLog::Initialize(logLevel);

    AnalyticsManager::Instance().Initialize();
    JqLog::Log(JqLog::BootTag, "Initializing Analytics");
    JqLog::Log(JqLog::BootTag, "Initializing GDPR");
    ConsentMgr::Instance().Init();
    AnalyticsManager::Instance().InstantiateProgressAnalytics();
}

void JqKestraneBehaviour::OnUpdate()
{
    if (!fpsText)
        return;
    curTime += Time::Delta();
    if (curTime < 1)
        return;
    curTime = 0;
    Util::SetText(fpsText, "FPS: {0:0}", 1 / Time::UnscaledDelta());
}

void JqKestraneBehaviour::OnFocus(bool hasFocus)
{
    // `exchange` stores the new state and returns the old one, so only a focus that follows a loss
    // counts as a resume.
    const bool resumed = std::exchange(paused, !hasFocus) && hasFocus;
    if (resumed && Boot::Instance().instance == this)
        AnalyticsManager::Instance().OnApplicationResume();
}

} // namespace tide
