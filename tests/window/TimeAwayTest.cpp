// Time in which the real game could not run, with its window focused: it stands stopped while a library preloaded into
// it moves its clocks, so that minutes or hours pass in a moment of the suite.
#include "window/OnTheDesktop.h"

#include <gmock/gmock.h>

#include <csignal>
#include <fcntl.h>
#include <regex>
#include <unistd.h>

namespace tide {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;

constexpr double Hour = 3600;
constexpr double Stall = 70; // seconds
// Up to the second lived before the stop, and a frame, come on top.
const auto PaidForTheStall = AllOf(Ge(70), Le(73));

class TimeAway : public OnTheDesktop {
protected:
    /// How the clocks move, as the preloaded library reads them.
    enum Shift {
        Stopped,      // every clock
        WallClockSet, // the wall clock alone
        Suspended,    // the wall clock and the boot clock, but not the monotonic one
    };

    TimeAway()
    {
        WriteShifts();
        save.Write("save.json", R"({"HasGuide": 1, "SignInDay": 7})"); // on the bare main screen
    }

    Process StartGame() const
    {
        return Process({"env", "LD_PRELOAD=" CLOCK_SHIFT_LIBRARY, "CLOCK_SHIFT_FILE=" + ShiftFile(),
                        "ASAN_OPTIONS=verify_asan_link_order=0", GAME_PROGRAM, "--save-dir", save.Path()});
    }
    /// Stops the game, moves its clocks on, does what comes meanwhile, and lets it go on.
    void PassTime(const Process& game, Shift shift, double seconds, const std::function<void()>& meanwhile = {})
    {
        game.Signal(SIGSTOP);
        shifts[shift] += seconds;
        WriteShifts();
        if (meanwhile)
            meanwhile();
        game.Signal(SIGCONT);
    }

    /// The absences that a log tells, in seconds and in order, of those that pay: a minute or more. A frame of the game
    /// on a busy machine may well take longer than the stall of a few seconds that counts as an absence.
    static std::vector<int> TimesAway(const std::string& log)
    {
        static const std::regex line("OffTime :([0-9]+)\\n");
        std::vector<int> times;
        for (auto found = std::sregex_iterator(log.begin(), log.end(), line); found != std::sregex_iterator(); ++found)
            if (const int seconds = std::stoi((*found)[1]); seconds >= 60)
                times.push_back(seconds);
        return times;
    }
    /// A number that the save holds as a text; -1 where it holds none.
    double Saved(const std::string& key) const
    {
        std::smatch found;
        const std::string saved = save.Read("save.json");
        return std::regex_search(saved, found, std::regex("\"" + key + R"re(": "([0-9.e+]+)")re")) ? std::stod(found[1])
                                                                                                   : -1;
    }
    /// Waits until the game has saved again, some frames after this call: it lives a second more each second.
    void WaitForTheNextSave() const
    {
        const double before = Saved("OfflineLatestDate");
        EXPECT_TRUE(Eventually([&] { return Saved("OfflineLatestDate") > before; }));
    }

private:
    std::string ShiftFile() const { return clocks.Path() + "/shift"; }
    void WriteShifts() const
    {
        const int file = open(ShiftFile().c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600); // the game maps it
        ASSERT_EQ(pwrite(file, shifts, sizeof shifts, 0), static_cast<ssize_t>(sizeof shifts));
        close(file);
    }

    TempFolder clocks;
    double shifts[3] = {};
};

// A machine that sleeps, a game stopped and let go, a frozen desktop: with the window focused all the time, the time in
// which no frame ran is time away.
TEST_F(TimeAway, PaysTheTimeInWhichItWasStoppedAsTimeAway)
{
    Process game = StartGame();
    WaitUntilLoaded();
    PassTime(game, Stopped, Stall);
    // Up to the second lived before the stop, and a frame, come on top.
    EXPECT_TRUE(Eventually([&] { return std::regex_search(save.Read("log.txt"), std::regex("OffTime :7[0-3]\\n")); }))
        << save.Read("log.txt");
    EXPECT_TRUE(Eventually([&] { return Saved("OfflineUncollected") > 0; })) << "the earnings wait in the save";

    desktop.Close();
    EXPECT_EQ(game.ExitStatus(), 0);
    EXPECT_EQ(Saved("OfflineUncollected"), 0) << "and are paid at the quit";
}

// The focus moves to another window while the game stands stopped: the stall is paid as the focus goes, and saved.
TEST_F(TimeAway, PaysAStallThatTheFocusLeavesBeforeTheNextFrame)
{
    Process game = StartGame();
    WaitUntilLoaded();
    PassTime(game, Stopped, Stall, [&] { desktop.TakeFocusAway(); });

    EXPECT_TRUE(Eventually([&] { return Saved("OfflineUncollected") > 0; })) << "the earnings wait in the save";
    EXPECT_THAT(TimesAway(save.Read("log.txt")), ElementsAre(PaidForTheStall));
    desktop.Close();
    EXPECT_EQ(game.ExitStatus(), 0);
}

// A signal to end comes while the game stands stopped: it quits with the stall's earnings in the save, which the next
// start pays once.
TEST_F(TimeAway, PaysAStallThatASignalToEndCutsShortAtTheNextStart)
{
    Process game = StartGame();
    WaitUntilLoaded();
    PassTime(game, Stopped, Stall, [&] { game.Signal(SIGTERM); });
    EXPECT_EQ(game.ExitStatus(), 0);
    const double owed = Saved("OfflineUncollected"), cash = Saved("1_Gold");
    EXPECT_GT(owed, 0);
    const std::string log = save.Read("log.txt");
    EXPECT_THAT(TimesAway(log), ElementsAre(PaidForTheStall));

    Process next = StartGame();
    WaitUntilLoaded();
    desktop.Close();
    EXPECT_EQ(next.ExitStatus(), 0);
    EXPECT_THAT(TimesAway(save.Read("log.txt")), IsEmpty()) << "the stall is not paid again";
    EXPECT_EQ(save.Read("log.previous.txt"), log);
    EXPECT_EQ(Saved("OfflineUncollected"), 0);
    EXPECT_GE(Saved("1_Gold"), cash + owed - 1) << "the save keeps whole cash";
}

// Within a run, time away is what a suspend moves and a change of the wall clock does not.
TEST_F(TimeAway, IsMeasuredByTheClockThatASuspendMovesAndASetClockDoesNot)
{
    struct Pause {
        const char* name;
        Shift shift;
        double seconds;
        bool paid;
    };
    for (const auto& [name, shift, seconds, paid] :
         {Pause{"suspended", Suspended, Stall, true},
          Pause{"the wall clock set ahead", WallClockSet, 9 * Hour, false}}) {
        SCOPED_TRACE(name);
        save.Write("save.json", R"({"HasGuide": 1, "SignInDay": 7})");
        Process game = StartGame();
        WaitUntilLoaded();
        PassTime(game, shift, seconds);
        WaitForTheNextSave(); // which the frames in between measure
        desktop.Close();
        EXPECT_EQ(game.ExitStatus(), 0);
        const std::vector<int> times = TimesAway(save.Read("log.txt"));
        if (paid)
            EXPECT_THAT(times, ElementsAre(PaidForTheStall));
        else
            EXPECT_THAT(times, IsEmpty());
    }
}

} // namespace
} // namespace tide
