// The finished program, in a real window.
#include "support/CrashAt.h"
#include "support/InTheWay.h"
#include "window/OnTheDesktop.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <thread>
#include <unistd.h>

namespace tide {
namespace {

using testing::HasSubstr;
using testing::Not;

class WindowTest : public OnTheDesktop {
protected:
    Process StartGame() const { return Process({GAME_PROGRAM, "--save-dir", save.Path()}); }
    bool HasSaved(std::string_view text) const { return save.Read("save.json").find(text) != std::string::npos; }

    /// On the bare main screen: the guide and the daily sign-in are behind it.
    Process StartOnTheMainScreen() const
    {
        save.Write("save.json", R"({"HasGuide": 1, "SignInDay": 7})");
        return StartGame();
    }
    /// In the settings window, tapped once it shows. The change is saved within a few seconds, or at the end.
    void TurnTheSoundOff() const
    {
        constexpr int SwitchX = 254, SwitchY = 270; // the left end of the sound's switch, under its knob when off
        constexpr Colour On{62, 207, 76}, Knob{255, 255, 255};
        desktop.Click(SettingsX, SettingsY);
        EXPECT_TRUE(desktop.Sees(SwitchX, SwitchY, On)) << "the settings window opens";
        desktop.Click(187, 270);
        EXPECT_TRUE(desktop.Sees(SwitchX, SwitchY, Knob)) << "the game has taken the tap";
    }

    /// Where there is a display, the reason is shown in a message box too, which the player closes.
    void ExpectRefusal(Process game, const char* reason, bool onDisplay = true)
    {
        if (onDisplay) {
            EXPECT_TRUE(desktop.CloseMessageBox()) << reason;
        }
        EXPECT_EQ(game.ExitStatus(), 1) << reason;
        EXPECT_THAT(game.Errors(), HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(game.Errors(), '\n'), 1) << game.Errors();
    }
};

TEST_F(WindowTest, IsClickedInClosedAndLeavesItsSave)
{
    Process game = StartOnTheMainScreen();
    WaitUntilLoaded();
    TurnTheSoundOff();
    ASSERT_TRUE(Eventually([&] { return HasSaved(R"("OpenSound": 0)"); }));
    desktop.Close();

    EXPECT_EQ(game.ExitStatus(), 0);
    EXPECT_THAT(game.Errors(), Not(HasSubstr("error: ")));
    EXPECT_TRUE(HasSaved("OfflineDate"));
}

TEST_F(WindowTest, SavesOnEverySignalToEndAndOutlivesABrokenPipe)
{
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGPIPE}) {
        SCOPED_TRACE(sigabbrev_np(signal));
        std::filesystem::remove_all(save.Path());
        Process game = StartOnTheMainScreen();
        WaitUntilLoaded();
        TurnTheSoundOff();
        game.Signal(signal);
        if (signal == SIGPIPE)
            game.Signal(SIGTERM); // comes after it, and so finds the game still there

        EXPECT_EQ(game.ExitStatus(), 0) << game.Errors();
        EXPECT_TRUE(HasSaved(R"("OpenSound": 0)"));
    }
}

// Nothing can catch a signal while the dynamic loader is still at work, some 20 ms here, so the earliest comes the
// moment the game catches it. Before the game is under way it ends with its save as it was.
TEST_F(WindowTest, EndsInOrderOnASignalFromItsFirstInstant)
{
    using namespace std::chrono_literals;
    for (const int signal : {SIGHUP, SIGQUIT, SIGUSR1})
        for (const std::chrono::milliseconds later : {0ms, 30ms, 100ms}) {
            SCOPED_TRACE(fmt::format("{} {} ms after it is caught", sigabbrev_np(signal), later.count()));
            save.Write("save.json", R"({"HasGuide": 1, "SignInDay": 7, "OpenSound": 0})");
            Process game = StartGame();
            ASSERT_TRUE(Eventually([&] { return game.Catches(signal); }, 1ms));
            std::this_thread::sleep_for(later);
            game.Signal(signal);

            EXPECT_EQ(game.ExitStatus(), 0) << game.Errors();
            EXPECT_TRUE(HasSaved(R"("OpenSound": 0)"));
        }
}

TEST_F(WindowTest, CanBeClosedWhileItSleepsWithoutFocus)
{
    Process game = StartGame();
    desktop.FindWindow(Width, Height);
    desktop.TakeFocusAway();
    ASSERT_TRUE(Eventually([&] { return HasSaved("}"); }));
    desktop.Close();
    EXPECT_EQ(game.ExitStatus(), 0) << game.Errors();
}

// A player who starts the game from a terminal sees only what may need them there; a bug report finds every line, of
// a run that was killed too.
TEST_F(WindowTest, KeepsItsWholeLogInTheSaveFolderAndOffTheTerminal)
{
    Process killed = StartOnTheMainScreen();
    WaitUntilLoaded();
    killed.Signal(SIGKILL);
    EXPECT_EQ(killed.ExitStatus(), -SIGKILL);
    const std::string killedLog = save.Read("log.txt");
    EXPECT_THAT(killedLog, HasSubstr("info: "));

    Process game = StartGame();
    WaitUntilLoaded();
    ExpectRefusal(StartGame(), "another copy"); // which leaves the log alone
    desktop.Close();
    EXPECT_EQ(game.ExitStatus(), 0);
    EXPECT_EQ(killed.Errors() + game.Errors(), "") << "nothing in a normal run needs the player";
    EXPECT_THAT(save.Read("log.txt"), HasSubstr("info: "));
    EXPECT_EQ(save.Read("log.previous.txt"), killedLog);
}

// A command line is typed at a terminal or written in a script, where a message box would hold up whoever waits.
TEST_F(WindowTest, TellsAMistakeInItsOptionsOnlyOnTheTerminal)
{
    for (const auto& [option, reason] : {std::pair{"--fast", "unknown option --fast (try --help)"},
                                         {"--save-dir", "--save-dir needs a folder (try --help)"}}) {
        Process game({GAME_PROGRAM, option});
        EXPECT_EQ(game.ExitStatus(), 2) << "no window or message box keeps it open";
        EXPECT_EQ(game.Errors(), fmt::format("tidebrick: {}\n", reason));
    }
}

TEST_F(WindowTest, TellsItsOptionsAndWhereItKeepsTheSaveAndTheLog)
{
    for (const char* help : {"-h", "--help"}) {
        Process game({GAME_PROGRAM, help});
        EXPECT_EQ(game.ExitStatus(), 0);
        EXPECT_THAT(game.Output(), testing::AllOf(HasSubstr("--save-dir DIR"), HasSubstr("--version"),
                                                  HasSubstr("-h, --help"), HasSubstr("$XDG_DATA_HOME/tidebrick"),
                                                  HasSubstr("log.txt"), HasSubstr("log.previous.txt")));
        EXPECT_EQ(game.Errors(), "");
    }
}

TEST_F(WindowTest, SaysInOneLineWhyItCannotStart)
{
    ExpectRefusal(Process({"env", "-u", "DISPLAY", GAME_PROGRAM, "--save-dir", save.Path()}), "no display",
                  /*onDisplay=*/false);
    EXPECT_THAT(save.Read("log.txt"), HasSubstr("error: there is no display to open a window on"));

    save.Write("a file", "");
    ExpectRefusal(Process({GAME_PROGRAM, "--save-dir", save.Path() + "/a file"}), "cannot use the save folder");

    const std::string stray = save.Path() + "/tidebrick";
    std::filesystem::copy_file(GAME_PROGRAM, stray);
    ExpectRefusal(Process({stray, "--save-dir", save.Path()}), "no assets folder");

    const Process first = StartGame();
    desktop.FindWindow(Width, Height);
    ExpectRefusal(StartGame(), "another copy");
}

// A launcher that reads the game's standard output and error sees them end with it.
TEST_F(WindowTest, EndsWithItsMessageBoxOnASignalWhileTheBoxWaits)
{
    save.Write("a file", "");
    for (const int signal : {SIGTERM, SIGINT, SIGKILL}) {
        SCOPED_TRACE(sigabbrev_np(signal));
        Process game({GAME_PROGRAM, "--save-dir", save.Path() + "/a file"});
        ASSERT_TRUE(desktop.SeesMessageBox());
        game.Signal(signal);
        EXPECT_EQ(game.ExitStatus(), -signal);
        EXPECT_TRUE(Eventually([&] { return game.HoldingItsStreams().empty(); }, std::chrono::milliseconds(100)));
        for (const pid_t left : game.HoldingItsStreams())
            kill(left, SIGKILL);
    }
}

/// How the game ends on a crash: of the signal, or with 1 where a sanitizer reports it.
testing::Matcher<std::optional<int>> EndsOfACrash()
{
    if (Sanitized)
        return testing::AnyOf(-SIGSEGV, 1);
    return testing::Eq(-SIGSEGV);
}

TEST_F(WindowTest, LeavesTheLineOfACrashInItsLog)
{
    Process game = StartOnTheMainScreen();
    WaitUntilLoaded();
    game.Signal(SIGSEGV);
    EXPECT_THAT(game.ExitStatus(), EndsOfACrash());
    constexpr const char* LastWords = "【CrashCallBack :CarshCallBack\n";
    EXPECT_THAT(game.Errors(), testing::StartsWith(LastWords));
    EXPECT_THAT(save.Read("log.txt"), testing::EndsWith(fmt::format("\nerror: {}", LastWords)));
}

// Run as root, the game may write a file of mode 0444 all the same; PreferencesTest takes that right away.
TEST_F(WindowTest, WritesItsSaveThroughNothingThatStandsInTheWayWhenItCrashes)
{
    const TempFolder player;
    for (const InTheWay& thing : ThingsInTheWay) {
        SCOPED_TRACE(thing.name);
        std::filesystem::remove_all(save.Path());
        player.Write("notes", "the player's");
        Process game = StartOnTheMainScreen();
        WaitUntilLoaded();
        TurnTheSoundOff();
        thing.make(save.Path() + "/save.tmp", player.Path() + "/notes");
        game.Signal(SIGSEGV);

        EXPECT_THAT(game.ExitStatus(), EndsOfACrash());
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(save.Path() + "/save.json")));
        EXPECT_TRUE(HasSaved(R"("OpenSound": 0)"));
        EXPECT_EQ(player.Read("notes"), "the player's");
        EXPECT_EQ(std::filesystem::hard_link_count(player.Path() + "/notes"), 1);
        std::filesystem::remove(player.Path() + "/notes");
    }
}

// As on a disk that is full, the game plays on, keeps the last save that fitted, and tells at its end that it could
// not save.
TEST_F(WindowTest, PlaysOnPastTheLimitOfAFilesSize)
{
    save.Write("save.json", R"({"HasGuide": 1, "SignInDay": 7})");
    Process game({"sh", "-c", "ulimit -f 1 && exec \"$0\" --save-dir \"$1\"", GAME_PROGRAM, save.Path()});
    WaitUntilLoaded();
    desktop.Close();
    EXPECT_EQ(game.ExitStatus(), 1) << game.Errors();
    EXPECT_THAT(game.Errors(), HasSubstr("save.tmp: File too large"));
    EXPECT_THAT(save.Read("save.json"), testing::AllOf(testing::StartsWith("{"), testing::EndsWith("}\n")));
}

} // namespace
} // namespace tide
