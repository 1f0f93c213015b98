// What the game asks of the four outside services that take its events. All callbacks must come on the main thread.
#pragma once

#include <functional>
#include <future>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tide {

struct AnalyticsEvent {
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    std::string name;
    Parameters parameters;
};

/// Game progress and the ad funnel. An event is only a name, with its values joined on by colons.
class ProgressAnalytics {
public:
    virtual ~ProgressAnalytics() = default;
    virtual void Start() = 0;
    virtual void Send(const std::string& eventName) = 0;
};

/// App usage and crash reports.
class AppAnalytics {
public:
    /// What the device lacks for the service to run; nothing when it has all.
    using MissingDependency = std::optional<std::string>;

    virtual ~AppAnalytics() = default;
    /// The answer may come from any thread.
    virtual std::future<MissingDependency> CheckDependencies() = 0;
    virtual void Start() = 0;
    virtual void Send(const AnalyticsEvent& event) = 0;
};

/// A social network's app events.
class SocialEvents {
public:
    virtual ~SocialEvents() = default;
    /// `onDone` comes whether or not it worked; `onGameShown` whenever the service covers the game or uncovers it.
    virtual void Start(std::function<void()> onDone, std::function<void(bool)> onGameShown) = 0;
    virtual bool IsStarted() const = 0;
    virtual void ReportActivation() = 0;
    virtual void Send(const AnalyticsEvent& event) = 0;
};

/// Tells which campaign an installation came from.
class Attribution {
public:
    struct Account {
        std::string apiKey, secret, socialAppID;
    };

    virtual ~Attribution() = default;
    virtual void Start(const Account& account) = 0;
    /// A value that goes with every event. Returns whether it was taken.
    virtual bool SetGlobalProperty(const std::string& name, const std::string& value) = 0;
    virtual void Send(const AnalyticsEvent& event) = 0;
    virtual void SendAdRevenue(double amount) = 0;
};

} // namespace tide
