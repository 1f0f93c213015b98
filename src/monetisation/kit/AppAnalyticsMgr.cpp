/*
 * Starts the app analytics once its dependency check has passed, and adds each ad payment to a
 * stored sum. The two are independent: revenue is counted even if the service never starts.
 */
#include "monetisation/kit/AppAnalyticsMgr.h"

#include "engine/services/OutsideServices.h"
#include "engine/services/Preferences.h"
#include "monetisation/kit/JqCoDelegator.h"
#include "monetisation/kit/JqLog.h"

namespace tide {
namespace {

constexpr std::string_view Tag = "AppAnalytics";
constexpr std::string_view RevenueKey = "AD_REVENUE_001";

} // namespace

void AppAnalyticsMgr::Init()
{
    OutsideServices& services = OutsideServices::Instance();
    // Read before the revenue listener is added, so that payments add to the stored sum.
    lastADRevenue = Preferences::GetFloat(RevenueKey);
    JqCoDelegator::Coroutine(StartWhenChecked(*services.appAnalytics));
    services.adMediation->revenuePaid.Add([this](double amount) { OnAdRevenue(amount); });
}

// The check may end on another thread. Asking once a frame keeps all that follows, and so the queue, on this one.
Routine AppAnalyticsMgr::StartWhenChecked(AppAnalytics& service)
{
    auto check = service.CheckDependencies();
    while (check.wait_for(std::chrono::seconds(0)) == std::future_status::timeout)
        co_await Wait::NextFrame();

    // A value here means failure. The queue then stays closed, and events sent to it go on waiting
    // in memory.
    if (const auto missing = check.get()) {
        JqLog::LogE(Tag, "Could not resolve all dependencies: " + *missing);
        co_return;
    }
    service.Start();
    JqLog::Log(Tag, "Initialized");
    events.Open([&service](const AnalyticsEvent& event) { service.Send(event); });
}

void AppAnalyticsMgr::OnAdRevenue(double amount)
{
    lastADRevenue += static_cast<float>(amount);
    // Stored with each payment, so the next run goes on from this sum.
    Preferences::SetFloat(RevenueKey, lastADRevenue);
}

} // namespace tide
