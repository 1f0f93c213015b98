// Outside services that record what they are asked and answer only when the test has them do so.
#pragma once

#include "engine/services/OutsideServices.h"

#include <map>

namespace tide::scripted {

// Unlike the other fakes it answers its start by itself: onReady runs before Start() returns, so
// the kit may already be loading ads within that call.
struct Ads final : AdMediation {
    void Start(const std::string& givenKey, Privacy givenPrivacy, std::function<void()> onReady) override
    {
        ++starts;
        key = givenKey;
        privacy = givenPrivacy;
        onReady();
    }
    void OpenTestTools() override { testToolsOpen = true; }
    // Only counts. Whether the load succeeds is for the test to report through On(kind).
    void Load(AdKind kind, const std::string&) override { ++loads[kind]; }
    bool IsLoaded(AdKind, const std::string&) const override { return loaded; }
    // A banner is created and not loaded, but is counted with the loads so that one map covers
    // every kind.
    void CreateBanner(const std::string&) override { ++loads[AdKind::Banner]; }
    void SetBannerBackground(const std::string&, Colour) override { ++backgrounds; }
    float BannerHeight(float) const override { return 50; }

    int starts = 0, backgrounds = 0;
    std::string key;
    Privacy privacy;
    // Reading a kind that was never asked for adds it with 0, so tests can compare it without a
    // check.
    std::map<AdKind, int> loads;
    bool loaded = false, testToolsOpen = false;
};

// Keeps the callbacks and answers nothing. A test sets status first and then calls updated or
// formClosed, which stay in place and can be called again.
struct Consent final : ConsentService {
    Status CurrentStatus() const override { return status; }
    void Reset() override { status = Status::Unknown; }
    void UpdateStatus(const Request& given, Callback done) override
    {
        request = given;
        updated = std::move(done);
    }
    void ShowFormIfRequired(Callback done) override { formClosed = std::move(done); }

    Status status = Status::NotRequired;
    Request request;
    Callback updated, formClosed; ///< empty until asked for
};

struct Progress final : ProgressAnalytics {
    void Start() override { started = true; }
    // An event sent before Start() is recorded as "too early", so it spoils any comparison of
    // names.
    void Send(const std::string& name) override { events.push_back(started ? name : "too early"); }

    bool started = false;
    std::vector<std::string> events;
};

struct App final : AppAnalytics {
    // A promise gives out its future only once; a second check on the same fake throws
    // std::future_error.
    std::future<MissingDependency> CheckDependencies() override { return check.get_future(); }
    void Start() override { events.push_back("start"); }
    void Send(const AnalyticsEvent& event) override { events.push_back(event.name); }

    std::promise<MissingDependency> check;
    std::vector<std::string> events;
};

struct Social final : SocialEvents {
    void Start(std::function<void()> onDone, std::function<void(bool)> onGameShown) override
    {
        // Each start replaces the stored callbacks, so a test that has emptied done can tell
        // whether another start followed.
        done = std::move(onDone);
        gameShown = std::move(onGameShown);
    }
    bool IsStarted() const override { return started; }
    void ReportActivation() override { events.push_back("activation"); }
    void Send(const AnalyticsEvent& event) override { events.push_back(event.name); }

    bool started = false;
    std::function<void()> done;
    std::function<void(bool)> gameShown;
    std::vector<std::string> events;
};

// Puts a new fake in the given place, which owns it and destroys what it held before. The returned
// pointer is borrowed and ends with the next Install() there.
template <class Scripted, class Service>
Scripted* Install(std::unique_ptr<Service>& place)
{
    place = std::make_unique<Scripted>();
    return static_cast<Scripted*>(place.get());
}

} // namespace tide::scripted
