// The finished program started as launchers and scripts may start it: with signals that they left ignored, with
// nowhere to write its output, on a save folder that cannot be read.
#include "window/OnTheDesktop.h"

#include <gmock/gmock.h>

#include <cstring>
#include <filesystem>

namespace tide {
namespace {

using testing::HasSubstr;

class StartTest : public OnTheDesktop {
protected:
    StartTest() { save.Write("a file", ""); }

    /// What the game tells on the terminal, as the log has it.
    static std::string AsLogged(const std::string& told)
    {
        const std::string name = "tidebrick: ";
        return "error: " + (told.starts_with(name) ? told.substr(name.size()) : told);
    }
};

// SIGCHLD ignored is handed on across exec, and the system then reaps the process that shows the box.
TEST_F(StartTest, EndsOnceItsMessageBoxIsClosedThoughItWasStartedWithChildSignalsIgnored)
{
    Process game({"env", "--ignore-signal=CHLD", GAME_PROGRAM, "--save-dir", save.Path() + "/a file"});
    EXPECT_TRUE(desktop.CloseMessageBox());
    EXPECT_EQ(game.ExitStatus(), 1) << "it does not wait on for the box";
    EXPECT_THAT(game.Errors(), HasSubstr("cannot use the save folder"));
}

// Standard output and error may lead to a full disk. What cannot be written is let go, and the game ends as it would.
TEST_F(StartTest, EndsAsItWouldWhenItsOutputCannotBeWritten)
{
    struct Start {
        const char* name;
        const char* command; // $0 is the game, $1 the save folder
        int status;
        bool showsBox;
    };
    const Start starts[] = {
        {"a mistake in the options", R"(exec "$0" --bogus 2>/dev/full)", 2, false},
        {"the version", R"(exec "$0" --version >/dev/full 2>/dev/full)", 1, false},
        {"no display", R"(unset DISPLAY; exec "$0" --save-dir "$1" 2>/dev/full)", 1, false},
        {"a display that is gone", R"(DISPLAY=:9999 exec "$0" --save-dir "$1" 2>/dev/full)", 1, false}, // no box opens
        {"an unusable save folder", R"(exec "$0" --save-dir "$1/a file" 2>/dev/full)", 1, true},
    };
    for (const Start& start : starts) {
        SCOPED_TRACE(start.name);
        std::filesystem::remove(save.Path() + "/log.txt");
        Process game({"sh", "-c", start.command, GAME_PROGRAM, save.Path()});
        if (start.showsBox) {
            EXPECT_TRUE(desktop.CloseMessageBox());
        }
        EXPECT_EQ(game.ExitStatus(), start.status);
        if (start.name == std::string_view("no display")) {
            EXPECT_THAT(save.Read("log.txt"), HasSubstr("error: there is no display to open a window on"));
        }
    }
}

// Once the folder is locked, a bug report finds in the log why the game did not start.
TEST_F(StartTest, LogsWhyItCannotReadItsSave)
{
    std::filesystem::create_directory(save.Path() + "/save.json");
    Process game({GAME_PROGRAM, "--save-dir", save.Path()});
    EXPECT_TRUE(desktop.CloseMessageBox());
    EXPECT_EQ(game.ExitStatus(), 1);
    ASSERT_THAT(game.Errors(), HasSubstr("save.json"));
    EXPECT_THAT(save.Read("log.txt"), HasSubstr(AsLogged(game.Errors())));
}

} // namespace
} // namespace tide
