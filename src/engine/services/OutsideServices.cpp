/*
 * Gives each service a working object that stays within the process. Calls that report back do so
 * in two ways: ad mediation answers through Routines::Delay, while consent, the start of social
 * events and the dependency check have their answer ready before the call returns. Analytics,
 * social and attribution events all end in LogUnsent, which turns one event into one log line.
 */
#include "engine/services/OutsideServices.h"

#include "engine/core/Log.h"
#include "engine/scene/Routine.h"

namespace tide {
namespace {

void LogUnsent(std::string_view service, const AnalyticsEvent& event)
{
    // Parameters follow the name in the order the event holds them: SendAdRevenue(0.5) gives
    // "Attribution event, not sent: ad_revenue amount=0.5".
    std::string text = event.name;
    for (const auto& [name, value] : event.parameters)
        text += fmt::format(" {}={}", name, value);
    Log::Info("{} event, not sent: {}", service, text);
}

/// Answers in the next frame, as a real service never answers inside the call.
class NoAdMediation final : public AdMediation {
public:
    void Start(const std::string&, Privacy, std::function<void()> onReady) override
    {
        Routines::Delay(0, std::move(onReady));
    }
    void OpenTestTools() override {}
    void Load(AdKind kind, const std::string&) override
    {
        // A load ends in a failure, so a caller that waits for the outcome is not left hanging.
        // The lambda keeps `this`, so the object must still exist when it runs.
        Routines::Delay(0, [this, kind] { On(kind).loadFailed({-1, "no ad service"}); });
    }
    bool IsLoaded(AdKind, const std::string&) const override { return false; }
    // Takes the path of Load, so the failure reaches the handlers for AdKind::Banner.
    void CreateBanner(const std::string& unitID) override { Load(AdKind::Banner, unitID); }
    void SetBannerBackground(const std::string&, Colour) override {}
    float BannerHeight(float) const override { return 0; }
};

class NoAdNetwork final : public AdNetwork {
public:
    void Start(bool) override {}
};

class NoConsentNeeded final : public ConsentService {
public:
    Status CurrentStatus() const override { return Status::NotRequired; }
    void Reset() override {}
    // `done` runs inside the call, so the caller must have its own state ready beforehand.
    void UpdateStatus(const Request&, Callback done) override { done({}); }
    void ShowFormIfRequired(Callback done) override { done({}); }
};

class LoggedProgressAnalytics final : public ProgressAnalytics {
public:
    void Start() override {}
    void Send(const std::string& eventName) override { LogUnsent("Progress", {eventName, {}}); }
};

class LoggedAppAnalytics final : public AppAnalytics {
public:
    std::future<MissingDependency> CheckDependencies() override
    {
        // Answered before the future is handed out, so get() never waits; the result outlives this
        // local promise.
        std::promise<MissingDependency> answer;
        answer.set_value({});
        return answer.get_future();
    }
    void Start() override {}
    void Send(const AnalyticsEvent& event) override { LogUnsent("App", event); }
};

class LoggedSocialEvents final : public SocialEvents {
public:
    void Start(std::function<void()> onDone, std::function<void(bool)>) override
    {
        // Set before the callback, so that IsStarted is already true for code that onDone runs.
        started = true;
        onDone();
    }
    bool IsStarted() const override { return started; }
    void ReportActivation() override { Send({"activation", {}}); }
    void Send(const AnalyticsEvent& event) override { LogUnsent("Social", event); }

private:
    bool started = false;
};

class LoggedAttribution final : public Attribution {
public:
    void Start(const Account&) override {}
    bool SetGlobalProperty(const std::string&, const std::string&) override { return true; }
    void Send(const AnalyticsEvent& event) override { LogUnsent("Attribution", event); }
    void SendAdRevenue(double amount) override { Send({"ad_revenue", {{"amount", fmt::format("{}", amount)}}}); }
};

class LoggedRatingDialog final : public RatingDialog {
public:
    void Show() override { Log::Info("ShowRate: there is no store to rate the game in"); }
};

} // namespace

// No pointer is null after construction. Assigning another service destroys the one made here, so
// references to it must not be kept across the change.
OutsideServices::OutsideServices()
    : adMediation(std::make_unique<NoAdMediation>()), adNetwork(std::make_unique<NoAdNetwork>()),
      consent(std::make_unique<NoConsentNeeded>()), progressAnalytics(std::make_unique<LoggedProgressAnalytics>()),
      appAnalytics(std::make_unique<LoggedAppAnalytics>()), socialEvents(std::make_unique<LoggedSocialEvents>()),
      attribution(std::make_unique<LoggedAttribution>()), ratingDialog(std::make_unique<LoggedRatingDialog>())
{
}

} // namespace tide
