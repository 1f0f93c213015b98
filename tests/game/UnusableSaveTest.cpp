// The whole game on a save that cannot be written, or that cannot be read as it stands.
#include "app/Game.h"
#include "engine/services/Preferences.h"
#include "framework/windows/MsgTipWindow.h"
#include "framework/windows/WindowMgr.h"
#include "support/CrashAt.h"
#include "support/GameTest.h"
#include "support/InTheWay.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace tide {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class UnusableSave : public GameTest {
protected:
    /// Empty if no toast shows.
    static std::string Toast()
    {
        return WindowMgr::IsOpen<MsgTipWindow>() ? TextAt("Win_MsgTipWindow/imgBG/txtTitle") : "";
    }

    /// The text of the next toast within that time, or empty.
    std::string NextToast(double seconds)
    {
        game.RunUntil([] { return WindowMgr::IsOpen<MsgTipWindow>(); }, seconds);
        return Toast();
    }

    /// Starts the game on the files in the save folder, as after a restart.
    void StartOnFiles()
    {
        game.Reset();
        game.Start();
    }

    std::string Path(const char* name) const { return saveFolder.Path() + "/" + name; }
};

TEST_F(UnusableSave, AFlushThatFailsIsToldEveryMinuteAndSoIsTheFirstThatWorksAgain)
{
    StartPlaying();
    std::filesystem::remove_all(saveFolder.Path());
    std::ofstream(saveFolder.Path()).put('x'); // a file of the player's in the folder's place: not the game's to move
    EXPECT_EQ(NextToast(2 * Preferences::FlushDelay), "Progress can't be saved: Not a directory");

    // A player who plays on for minutes is told again, and not at every flush that is tried.
    constexpr int Minutes = 5;
    std::vector<int> toldAt; // seconds after the first toast
    bool shown = true;
    for (int second = 1; second <= Minutes * 60 + 1; ++second) {
        game.Run(1);
        if (std::exchange(shown, !Toast().empty()) || !shown)
            continue;
        toldAt.push_back(second);
        ASSERT_EQ(Toast(), "Progress can't be saved: Not a directory");
    }
    ASSERT_EQ(toldAt.size(), Minutes) << testing::PrintToString(toldAt);
    for (size_t i = 0; i < toldAt.size(); ++i)
        EXPECT_THAT(toldAt[i] - (i == 0 ? 0 : toldAt[i - 1]), testing::AllOf(testing::Gt(55), testing::Le(61)));

    game.Run(3); // the last one goes
    std::filesystem::remove(saveFolder.Path());
    EXPECT_EQ(NextToast(2 * Preferences::FlushDelay), "Progress is saved again.");
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("Cannot save to " + saveFolder.Path() + ": Not a directory")));
}

TEST_F(UnusableSave, AFolderChangedUnderTheGamesFeetIsMendedAndSavedIn)
{
    const TempFolder elsewhere;
    const std::string players = elsewhere.Path() + "/notes";
    elsewhere.Write("notes", "the player's");
    std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"the folder removed", [&] { std::filesystem::remove_all(saveFolder.Path()); }},
        {"the folder removed and made again",
         [&] {
             std::filesystem::remove_all(saveFolder.Path());
             std::filesystem::create_directory(saveFolder.Path());
         }},
        {"the previous save a folder",
         [&] {
             std::filesystem::remove(Path("save.previous.json"));
             saveFolder.Write("save.previous.json/in the way", "kept");
         }},
        // No flush could make its file in these, or should write through them.
        {"a folder where the save is written", [&] { saveFolder.Write("save.tmp/in the way", "kept too"); }},
    };
    for (const InTheWay& thing : ThingsInTheWay)
        changes.emplace_back(fmt::format("{} where the save is written", thing.name), [&] {
            std::filesystem::remove(Path("save.tmp")); // what a case before may have left
            thing.make(Path("save.tmp"), players);
        });
    constexpr double Earned = 1e6;
    constexpr unsigned FlushLimit = 10; // seconds of real time, for the copy of the game that flushes
    std::string warnings;
    StartPlaying();
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        game.Run(2 * Preferences::FlushDelay);
        change();
        const double cash = Cash() + Earned;
        // The flush between frames runs in a copy of the game, so that one which would wait for ever fails in seconds.
        const Ending flushed = RunToCrash([&] {
            alarm(FlushLimit);
            WriteOnlyAsModesAllow();
            CurrencyMgr::Instance().AddCoin(Earned);
            if (const std::string toast = NextToast(2 * Preferences::FlushDelay); !toast.empty())
                fmt::print(stderr, "toast: {}\n", toast);
            for (const playtest::LogLine& line : game.TakeLog())
                fmt::print(stderr, "{}: {}\n", Log::LevelName(line.level), line.text);
        });
        ASSERT_EQ(flushed.signal, 0) << flushed.errors;
        EXPECT_THAT(flushed.errors, testing::Not(testing::AnyOf(HasSubstr("toast: "), HasSubstr("error: "))));
        warnings += flushed.errors;

        StartOnFiles(); // as if killed: only the flush between frames has saved
        EXPECT_GE(Cash(), cash);
        EXPECT_EQ(NextToast(1), "");
        CloseWindows();
        for (const playtest::LogLine& line : game.TakeLog()) {
            EXPECT_NE(line.level, LogLevel::Error) << line.text;
            if (line.level == LogLevel::Warning)
                warnings += line.text + "\n";
        }
    }
    EXPECT_EQ(saveFolder.Read("save.damaged-1.json/in the way"), "kept");
    EXPECT_EQ(saveFolder.Read("save.damaged-2.json/in the way"), "kept too");
    EXPECT_EQ(elsewhere.Read("notes"), "the player's");
    EXPECT_EQ(std::filesystem::hard_link_count(players), 1);
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(Path("save.json"))));
    EXPECT_THAT(warnings, HasSubstr("was gone; it was made again, and the game saves there"));
    EXPECT_THAT(warnings, HasSubstr("was replaced; the game saves in the new one"));
    EXPECT_THAT(warnings, HasSubstr("save.previous.json is a folder, which no save can replace; it was set aside as "
                                    "save.damaged-1.json"));
    for (int aside = 2; aside <= 4; ++aside) {
        EXPECT_THAT(warnings, HasSubstr(fmt::format("save.tmp is not a regular file to write the save in; it was set "
                                                    "aside as save.damaged-{}.json",
                                                    aside)));
    }
}

TEST_F(UnusableSave, AFolderWhereTheSaveIsWrittenCostsNothingWhenTheGameIsKilledLater)
{
    StartPlaying();
    game.Run(60); // until the factory sells
    const double before = Cash();
    const Ending killed = RunToCrash([&] {
        saveFolder.Write("save.tmp/in the way", "");
        game.Run(120);
        fmt::print(stderr, "earned {}\n", Cash() - before);
        game.Run(Preferences::FlushDelay + 1); // a periodic flush comes after the count
        kill(getpid(), SIGKILL);
    });
    ASSERT_TRUE(killed.crashed);
    const double earned = std::stod(killed.errors.substr(killed.errors.find("earned ") + 7));
    ASSERT_GT(earned, 0);

    StartOnFiles();
    EXPECT_GE(Cash(), before + earned);
}

TEST_F(UnusableSave, OneThatCannotBeReadAndNoPreviousOneIsToldAtTheStartOfTheNewGame)
{
    const std::string save = Path("save.json");
    const std::pair<const char*, std::function<void()>> oddities[] = {
        {"damaged", [&] { saveFolder.Write("save.json", R"({"1_Gold": "25)"); }},
        {"a pipe", [&] { ASSERT_EQ(mkfifo(save.c_str(), 0644), 0); }},
        {"a link to a device", [&] { std::filesystem::create_symlink("/dev/zero", save); }},
        {"too large", [&] { saveFolder.Write("save.json", "{" + std::string(5 << 20, '\n') + "}"); }},
    };
    for (const bool damagedPrevious : {true, false}) {
        for (const auto& [name, make] : oddities) {
            SCOPED_TRACE(fmt::format("{}, {}", name, damagedPrevious ? "the previous one damaged" : "no previous one"));
            std::filesystem::remove_all(saveFolder.Path());
            std::filesystem::create_directory(saveFolder.Path());
            make();
            if (damagedPrevious)
                saveFolder.Write("save.previous.json", "\x89PNG");

            StartOnFiles();
            EXPECT_EQ(NextToast(1), "The save was damaged and is kept as save.damaged-1.json");
            EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(Path("save.damaged-1.json"))));
            EXPECT_EQ(std::filesystem::exists(Path("save.damaged-2.json")), damagedPrevious);
            game.TakeLog();
        }
    }

    std::filesystem::remove(Path("save.json")); // the previous one is sound
    StartOnFiles();
    EXPECT_EQ(NextToast(3), "");
}

TEST_F(UnusableSave, ANumberSavedAsTextOrTheOtherWayRoundIsRead)
{
    saveFolder.Write("save.json", R"({"HasGuide": "1", "1_Gold": 6500, "Diamond": 12})");
    StartOnFiles();
    EXPECT_EQ(GameStateName(), "Main");
    EXPECT_EQ(Cash(), 6500);
    EXPECT_EQ(Diamonds(), 12);
}

} // namespace
} // namespace tide
