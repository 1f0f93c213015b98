// The integration kit against scripted outside services.
#include "engine/Engine.h"
#include "engine/core/Assets.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/scene/Scene.h"
#include "engine/services/Preferences.h"
#include "engine/templates/Templates.h"
#include "monetisation/Components.h"
#include "monetisation/JqAdMgr.h"
#include "monetisation/ScriptedServices.h"
#include "monetisation/kit/JqGraphicRaycaster.h"
#include "monetisation/kit/JqLog.h"
#include "monetisation/kit/JqMsgTipWindow.h"
#include "monetisation/kit/Kestrane.h"
#include "support/FrameworkTest.h"

#include <filesystem>
#include <thread>

namespace tide {
namespace {

using namespace testing;
using Status = ConsentService::Status;

/// The shipped assets but for the kit's settings, for as long as it lives.
class AssetsWithoutSettings {
public:
    // Builds a folder of links to the shipped assets. Kestrane has to be a real folder, since a
    // link to the shipped one would bring Settings.xml along with it; its other entries are
    // therefore linked one by one.
    AssetsWithoutSettings() : shipped(Assets::Folder())
    {
        namespace fs = std::filesystem;
        const auto linkAllBut = [](const fs::path& from, const fs::path& to, std::string_view left) {
            for (const fs::directory_entry& entry : fs::directory_iterator(from))
                if (entry.path().filename() != left)
                    fs::create_symlink(entry.path(), to / entry.path().filename());
        };
        const fs::path kit = fs::path(copy.Path()) / "Kestrane";
        linkAllBut(shipped, copy.Path(), "Kestrane");
        fs::create_directory(kit);
        linkAllBut(fs::path(shipped) / "Kestrane", kit, "Settings.xml");
        Assets::SetFolder(copy.Path());
    }
    // Runs before the members are destroyed, so the assets point at the shipped folder again by
    // the time the copy goes.
    ~AssetsWithoutSettings() { Assets::SetFolder(shipped); }

private:
    // The folder in use on entry. It has to be read before SetFolder() replaces it, which the
    // initialiser list ensures.
    std::string shipped;
    TempFolder copy;
};

// Puts scripted fakes in the place of the five outside services. Booting is left to each test, so
// that settings and stored answers can be prepared first. The pointers to the fakes are borrowed
// from OutsideServices and are replaced in every Restart().
class Kit : public FrameworkTest {
protected:
    static constexpr float FrameTime = 0.25f; // exact in binary, so timers end on the frame that one expects

    Kit() { InstallServices(); }

    static void Boot() { Templates::Instantiate("Kestrane/Boot"); }
    // Runs whole frames only, as the division is truncated: 1.25 seconds are five frames, and
    // anything below 0.25 is none.
    static void Play(float seconds) { RunFrames(static_cast<int>(seconds / FrameTime), FrameTime); }

    void Restart(double secondsClosed = 0)
    {
        // New fakes follow the base class's restart, so counts and events begin empty again. A
        // reference into an old fake must not be used after this.
        FrameworkTest::Restart(secondsClosed);
        InstallServices();
    }

    void WriteSettings(std::string_view attributes)
    {
        WriteAsset("Kestrane/Settings.xml", fmt::format("<KestraneSettings {}/>", attributes));
    }

    /// The events since the last call that begin that way.
    std::vector<std::string> TakeEvents(std::string_view prefix)
    {
        // The whole record is emptied, so events with another prefix are lost too. An empty prefix
        // matches everything and thus serves to clear the record.
        auto events = std::exchange(progress->events, {});
        std::erase_if(events, [prefix](const std::string& event) { return !event.starts_with(prefix); });
        return events;
    }

    /// How long it takes until the condition holds; at most five minutes.
    static float SecondsUntil(const std::function<bool()>& condition)
    {
        // The condition is tested before each frame, so one that already holds gives 0 and other
        // results are multiples of 0.25. A condition that never holds gives 300.
        float seconds = 0;
        for (; !condition() && seconds < 300; seconds += FrameTime)
            Play(FrameTime);
        return seconds;
    }

    scripted::Ads* ads = nullptr;
    scripted::Consent* consent = nullptr;
    scripted::Progress* progress = nullptr;
    scripted::App* app = nullptr;
    scripted::Social* social = nullptr;

private:
    void InstallServices()
    {
        RegisterMonetisationComponents();
        OutsideServices& services = OutsideServices::Instance();
        ads = scripted::Install<scripted::Ads>(services.adMediation);
        consent = scripted::Install<scripted::Consent>(services.consent);
        progress = scripted::Install<scripted::Progress>(services.progressAnalytics);
        app = scripted::Install<scripted::App>(services.appAnalytics);
        social = scripted::Install<scripted::Social>(services.socialEvents);
    }
};

TEST_F(Kit, EveryWayThroughTheConsentStepStartsTheAdsOnce)
{
    struct Answer {
        Status status;
        std::optional<std::string> error = {};
    };
    struct Way {
        const char* name;
        Status stored;
        std::optional<Answer> update, form; // nothing: it must not be asked for
        bool hasConsent;
    };
    // The stored status decides whether anything is asked. With "given in the form", Unknown leads
    // to an update, its answer Required leads to the form, and Obtained there starts the ads with
    // consent.
    const Way ways[] = {
        {"given earlier", Status::Obtained, {}, {}, true},
        {"known to be needless", Status::NotRequired, {}, {}, true},
        {"found to be needless", Status::Unknown, {{Status::NotRequired}}, {}, true},
        {"the update fails", Status::Unknown, {{Status::Unknown, "offline"}}, {}, false},
        {"given in the form", Status::Unknown, {{Status::Required}}, {{Status::Obtained}}, true},
        {"the form is left", Status::Required, {{Status::Required}}, {{Status::Required}}, false},
        {"the form fails", Status::Unknown, {{Status::Required}}, {{Status::Required, "offline"}}, false},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        Restart();
        consent->status = way.stored;
        Boot();

        // The callbacks are held by address because the kit fills them in as it goes: formClosed
        // is still empty until the update has been answered, so a copy taken here would stay
        // empty.
        for (const auto& [answer, callback] : {std::pair(way.update, &consent->updated), //
                                               std::pair(way.form, &consent->formClosed)}) {
            ASSERT_EQ(static_cast<bool>(*callback), answer.has_value());
            if (!answer)
                continue;
            Play(1);
            EXPECT_EQ(ads->starts, 0);
            // The status has to change before the callback runs, since the callback itself carries
            // only an error.
            consent->status = answer->status;
            for (int repeat = 0; repeat < 2; ++repeat) // a service may call back twice
                (*callback)(answer->error);
            if (answer->error) {
                EXPECT_THAT(TakeErrors(), Contains(EndsWith("Failed to gather consent with error: offline")));
            }
        }
        // Both calls of each callback have been made by now, so a count of 1 shows that the repeat
        // had no effect.
        EXPECT_EQ(ads->starts, 1);
        EXPECT_EQ(ads->privacy.hasConsent, way.hasConsent);
    }
}

TEST_F(Kit, BeforeTheRuleCameIntoForceOnlyDevModeAsksForConsent)
{
    // An hour before 14 January 2024 the status is Unknown and still nothing is asked: the ads
    // start at once.
    WallClock::Set(DateTime(2024, 1, 13, 23).UnixSeconds());
    consent->status = Status::Unknown;
    Boot();
    EXPECT_FALSE(consent->updated);
    EXPECT_EQ(ads->starts, 1);
    EXPECT_FALSE(ads->testToolsOpen);

    WriteSettings(R"(enableDevMode="true" testDeviceIDs="A1, B2")");
    Restart();
    // In the first test a stored Obtained passes without a question. Dev mode asks all the same,
    // and hands over the device list split at the comma with the blank removed.
    consent->status = Status::Obtained;
    Boot();
    EXPECT_THAT(consent->request.testDevicesInEurope, Optional(ElementsAre("A1", "B2")));
    ASSERT_TRUE(consent->updated) << "the stored answer is forgotten";
    // Reset() puts the fake back to Unknown, so the answer has to be given anew before the
    // callback.
    consent->status = Status::Obtained;
    consent->updated({});
    EXPECT_TRUE(ads->testToolsOpen);
}

TEST_F(Kit, AFailedLoadIsRetriedEverLaterUntilOneSucceeds)
{
    Boot();
    for (const AdKind kind : {AdKind::Interstitial, AdKind::Rewarded}) {
        // Reports one failure and measures the time to the next load. The count is taken
        // beforehand, so a retry made at once would give 0 and not be missed.
        const auto waitAfterFailure = [&] {
            const int loads = ads->loads[kind];
            ads->On(kind).loadFailed({204, "no fill: later"});
            return SecondsUntil([&] { return ads->loads[kind] > loads; });
        };
        // The wait doubles with each failure in a row and stays at 64 seconds. The successful load
        // below sets it back to 2.
        for (const float wait : {2, 4, 8, 16, 32, 64, 64})
            EXPECT_EQ(waitAfterFailure(), wait);
        // Drops what the seven failures recorded, leaving one load, one failure and one request to
        // compare.
        TakeEvents("");
        ads->On(kind).loaded();
        EXPECT_EQ(waitAfterFailure(), 2);

        const std::string prefix =
            "ad_aa_Total_Event:ad_Total_" + std::string(kind == AdKind::Rewarded ? "Reward" : "Interstitial");
        EXPECT_THAT(TakeEvents("ad_"),
                    ElementsAre(prefix + "_Loaded", prefix + "_LoadFailed:no fill: later", prefix + "_Request"));
    }
    EXPECT_EQ(ads->loads[AdKind::Banner], 0);
}

TEST_F(Kit, InterstitialsWaitLongestOnTheFirstStartAndPauseAfterEach)
{
    const auto untilOneMayShow = [] { return SecondsUntil([] { return JqAdMgr::Instance().IsInterADTimeReady(); }); };
    // The order matters, as only the first row meets a kit that was never booted: it waits 180
    // seconds and a later start 60. With the opening wait switched off, one frame is still needed
    // before an ad may show.
    const std::pair<const char*, float> starts[] = {
        {"", 180}, {"", 60}, {R"(enableOpenIntervalTime="false")", FrameTime}};
    for (const auto& [settings, wait] : starts) {
        WriteSettings(settings);
        Restart();
        Boot();
        // With an ad loaded throughout, the timers alone decide the waits measured below.
        ads->loaded = true;
        EXPECT_EQ(untilOneMayShow(), wait);
        // The pause of 15 seconds counts from the moment the ad is hidden and does not depend on
        // the opening wait.
        ads->On(AdKind::Interstitial).hidden();
        EXPECT_EQ(untilOneMayShow(), 15);
        // No timer is running any more, so the refusal comes from the missing ad alone.
        ads->loaded = false;
        EXPECT_FALSE(JqAdMgr::Instance().IsInterADTimeReady());
    }
}

TEST_F(Kit, AnEnabledBannerLoadsButTakesNoRoom)
{
    WriteSettings(R"(enableBanner="true")");
    Boot();
    EXPECT_EQ(ads->loads[AdKind::Banner], 1);
    ads->On(AdKind::Banner).loaded();
    // A second report of the same banner must not set its background again, hence the count of 1
    // below.
    ads->On(AdKind::Banner).loaded();
    EXPECT_TRUE(JqAdMgr::Instance().IsBannerADReady());
    // The fake gives a height of 50, so this 0 is the kit's own answer.
    EXPECT_EQ(JqAdMgr::Instance().GetBannerHeight(), 0);
    EXPECT_EQ(ads->backgrounds, 1);
    ads->On(AdKind::Banner).loadFailed({1, "gone"});
    EXPECT_FALSE(JqAdMgr::Instance().IsBannerADReady());
}

TEST_F(Kit, EventsRaisedBeforeAServiceIsReadyArriveInOrder)
{
    // Sends one name to each of the three analytics services, so that their records can be
    // compared event by event.
    const auto raise = [](std::string_view name) {
        Kestrane::TrackCustomEvent(name, Kestrane::Values{});
        Kestrane::TrackAppAnalyticsCustomEvent(name, {{"count", 1}});
        Kestrane::TrackSocialCustomEvent(name, {});
    };
    raise("first");
    Boot();
    raise("second");
    // Progress analytics is ready during the boot, so "first" arrives there ahead of the two ad
    // requests. The other two services are still waiting for their answers.
    EXPECT_THAT(progress->events,
                ElementsAre("first", EndsWith("Interstitial_Request"), EndsWith("Reward_Request"), "second"));
    Play(1);

    // Fulfils the dependency check from another thread and waits for that thread to end. With no
    // frame run since, "third" must still be queued and nothing sent.
    std::jthread([this] { app->check.set_value({}); }).join();
    raise("third");
    EXPECT_THAT(app->events, IsEmpty()) << "nothing runs on the thread that answers";
    EXPECT_THAT(social->events, IsEmpty());

    // Set before done(), because done() carries no result and IsStarted() is what tells success
    // from failure.
    social->started = true;
    social->done();
    Play(FrameTime);
    raise("fourth");
    // Each service's own opening entry comes first, then the queued events in the order they were
    // raised, and last the one raised after the start.
    EXPECT_THAT(app->events, ElementsAre("start", "first", "second", "third", "fourth"));
    EXPECT_THAT(social->events, ElementsAre("activation", "first", "second", "third", "fourth"));
}

TEST_F(Kit, AServiceThatCannotStartIsReportedAndTheSocialOneIsTriedAgainOnResume)
{
    Boot();
    app->check.set_value("outdated");
    // Calls done() while started is still false, which counts as a failure. The exchange also
    // empties it, so a filled done later on proves that Start() was called again.
    std::exchange(social->done, {})();
    Play(1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("SocialEvents"), HasSubstr("outdated")));
    EXPECT_THAT(app->events, IsEmpty());

    Engine::SetFocus(true); // no pause came before it
    EXPECT_FALSE(social->done);
    // The first resume starts the service again, and done() now reports success. On the second it
    // is already running, so done() is not called; the two rounds together give two activations.
    for (int resume = 0; resume < 2; ++resume) {
        Engine::SetFocus(false);
        Engine::SetFocus(true);
        if (!std::exchange(social->started, true))
            social->done();
    }
    EXPECT_THAT(social->events, ElementsAre("activation", "activation"));

    // While a social game is shown, the game's clock stands still; the argument is true when the
    // game is visible again.
    social->gameShown(false);
    EXPECT_EQ(Time::Scale(), 0);
    social->gameShown(true);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Kit, ValuesAreJoinedIntoTheNameEvenWhenThereAreTooMany)
{
    Boot();
    // Values are joined with colons into one name, with true written as "True". Properties send an
    // event for each pair instead.
    Kestrane::TrackCustomEvent("e", Kestrane::Values{"a", 1, 2.5f, true});
    Kestrane::TrackCustomEvent("e", Kestrane::Properties{{"k", 1}, {"l", "m"}});
    EXPECT_THAT(TakeErrors(), IsEmpty());
    // Five values are one more than allowed: the error is logged, but the event still goes out
    // with all five.
    Kestrane::TrackCustomEvent("e", Kestrane::Values{1, 2, 3, 4, 5});
    EXPECT_THAT(TakeErrors(),
                ElementsAre(" Kestrane/Event Error: More than  4 events count, please use other methods!"));
    EXPECT_THAT(TakeEvents("e"), ElementsAre("e:a:1:2.5:True", "e:k:1", "e:l:m", "e:1:2:3:4:5"));
}

TEST_F(Kit, MinutesAreCountedToThreeHundredAndToFiftyOnTheFirstDay)
{
    Boot();
    // The boot itself counts minute 0 and the sixtieth second minute 1, so one minute gives two
    // pairs.
    Play(60);
    EXPECT_THAT(TakeEvents("minutes"),
                ElementsAre("minutes_thousand:0", "minutes:0", "minutes_thousand:1", "minutes:1"));

    struct Run {
        int savedMinutes, daysClosed;
        std::vector<std::string> events; // of two minutes
    };
    // A saved minute is not sent again. From 49 on the first day, minute 50 goes to both counters
    // and 51 only to minutes_thousand; on later days minutes stays silent even at 6. From 299 the
    // last event is 300, and from 300 nothing follows.
    const Run runs[] = {{49, 0, {"minutes_thousand:50", "minutes:50", "minutes_thousand:51"}},
                        {5, 3, {"minutes_thousand:6", "minutes_thousand:7"}},
                        {299, 1, {"minutes_thousand:300"}},
                        {300, 0, {}}};
    for (const Run& run : runs) {
        Preferences::SetInt("JqSDK_COUNT_MINUTE_KEY", run.savedMinutes);
        Restart(static_cast<double>(run.daysClosed * DateTime::SecondsPerDay));
        Boot();
        Play(120);
        EXPECT_EQ(TakeEvents("minutes"), run.events);
    }
    // Four days have gone by, but the kit was booted on only three different ones: the first, the
    // fourth and the fifth.
    EXPECT_EQ(Preferences::GetInt("JqSDK_COUNT_DAY_KEY"), 3);
}

TEST_F(Kit, ItBootsOnlyOnceAndOnlyAtTheRoot)
{
    // The behaviour sits one level down, so it must report an error and leave the ads alone.
    Instantiate(R"(<object name="a"><object name="b"><JqKestraneBehaviour/></object></object>)");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("root level")));
    EXPECT_EQ(ads->starts, 0);

    Boot();
    Boot();
    Play(1);
    EXPECT_EQ(ads->starts, 1);
    // The colon in the prefix leaves out minutes_thousand. A second running kit would add another
    // "minutes:0".
    EXPECT_THAT(TakeEvents("minutes:"), SizeIs(1));
}

TEST_F(Kit, WithoutUsableSettingsItStopsWithOneWarningAndIsNotAskedAgain)
{
    const struct {
        const char* name;
        const char* settings; // none: there is no such file
        const char* warning;
    } cases[] = {
        {"missing", nullptr, "Can't find JqKestrane Settings file."},
        {"malformed", R"(<KestraneSettings enableFPS="maybe"/>)", R"(enableFPS is "maybe")"},
    };
    for (const auto& [name, settings, warning] : cases) {
        SCOPED_TRACE(name);
        // Lives until the end of the round, so the shipped folder is in use again before the next
        // case writes its settings.
        std::optional<AssetsWithoutSettings> bare;
        if (settings)
            WriteAsset("Kestrane/Settings.xml", settings);
        else
            bare.emplace();
        Restart();

        std::vector<std::string> lines;
        // Info lines are skipped, so the list can be compared as a whole and a second warning or
        // an error would show.
        Log::SetSink([&lines](LogLevel level, std::string_view line) {
            if (level != LogLevel::Info)
                lines.push_back(fmt::format("{}: {}", Log::LevelName(level), line));
        });
        Guarded(Boot); // as the engine runs the game's callbacks
        // Each round asks for an ad again, which must neither look for the settings nor warn a
        // second time.
        for (int checkpoint = 0; checkpoint < 3; ++checkpoint) {
            Guarded([] { JqAdMgr::Instance().ShowInterstitialAD(); });
            Play(1);
        }
        // The sink refers to the local list and has to be gone before that list is.
        Log::SetSink({});

        EXPECT_THAT(lines, ElementsAre(AllOf(StartsWith("warning: "), HasSubstr(warning))));
        EXPECT_EQ(ads->starts, 0);
    }
}

TEST_F(Kit, KeysShipEmptyAndReachTheirServiceButNotTheLog)
{
    Boot();
    EXPECT_EQ(ads->key, "");

    // Each key contains "hush", so one search of the log covers them all. The first also holds
    // characters with a meaning in format strings and replacement patterns, and has to arrive
    // unchanged.
    WriteSettings(R"(mediationSDKKey="hush$1{" AttributionAPIkey="hush2" AttributionSecretkey="hush3"
                     testDeviceIDs="hush4" enableDevMode="true" enableFPS="true")");
    Restart();
    std::string log;
    Log::SetSink([&log](LogLevel, std::string_view line) { log += line; });
    Boot();
    // Dev mode asks for consent, and the ads receive their key only once that has been answered.
    consent->status = Status::Obtained;
    consent->updated({});
    Play(1);
    Log::SetSink({});

    EXPECT_EQ(ads->key, "hush$1{");
    // The line that must be present proves that the sink was listening, without which the absence
    // of keys would prove nothing.
    EXPECT_THAT(log, AllOf(HasSubstr("SetGlobalProperty true"), Not(HasSubstr("hush"))));
    // Frames of 0.25 seconds make four in a second.
    EXPECT_EQ(Scene::Instance().Find("JqKestrane/FrameRate/Text")->Require<Label>().Text(), "FPS: 4");
}

TEST_F(Kit, TheLogLevelDropsLesserLinesAndTheSwitchAll)
{
    std::vector<std::string> lines;
    Log::SetSink([&lines](LogLevel, std::string_view line) { lines.emplace_back(line); });
    // Silences the engine's Log as well as JqLog. Initialize() ends the silence, and from then on
    // the level decides: Warning lets warnings and errors through and drops the debug line.
    JqLog::DisableLogs();
    Log::Error("unheard");
    JqLog::Initialize(JqLogLevel::Warning);
    JqLog::Log("t", "debug");
    JqLog::LogW("t", "warning");
    JqLog::LogE("t", "error");
    Log::SetSink({});
    EXPECT_THAT(lines, ElementsAre(" Kestrane/t: warning", " Kestrane/t: error"));
}

TEST_F(Kit, ItsToastLeavesByItself)
{
    JqMsgTipWindow::ShowNoAdTip();
    Play(1);
    // The second tip takes over the open window, with 3 filled in for the placeholder. After
    // another 1.25 seconds it has closed without a tap.
    JqMsgTipWindow::ShowTip("{0} left", 3);
    EXPECT_EQ(JqMsgTipWindow::Instance().Object().At<Label>("Root/imgBG/txtTitle").Text(), "3 left");
    Play(1.25f);
    EXPECT_FALSE(WindowMgr::IsOpen<JqMsgTipWindow>());
}

TEST_F(Kit, ItsRayCasterLooksThroughTheChosenCamera)
{
    // The sign measures 100 times 0.01, one unit, and stands at x = 100. The main camera at x = 0
    // looks past it, while the other one has it in the middle of its view.
    SceneObject& stage = Instantiate(R"(
        <object name="stage">
          <object name="main" at="0 0 -10"><camera main="true"/></object>
          <object name="aside" at="100 0 -10"><camera/></object>
          <canvas name="sign" world="true" size="100" scale="0.01" at="100 0 0">
            <JqGraphicRaycaster/>
            <image name="back" size="*" taps="true"/>
            <image name="front" size="50" taps="true"/>
          </canvas>
        </object>)");
    RunFrames(1);
    auto& caster = stage.At<JqGraphicRaycaster>("sign");
    EXPECT_THAT(caster.Raycast(Screen::Size() / 2.f), IsEmpty());
    caster.TargetCamera = stage.At<Camera>("aside");
    // Hits come topmost first, and the later sibling lies on top, so front precedes back.
    EXPECT_THAT(caster.Raycast(Screen::Size() / 2.f), ElementsAre(stage.Find("sign/front"), stage.Find("sign/back")));
}

} // namespace
} // namespace tide
