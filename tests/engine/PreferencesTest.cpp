/*
 * Puts Preferences through restarts, damaged files, a full disk, crashes and kills, with a real
 * save.json in a temporary folder. The usual path is to set values, flush, spoil something, Reopen
 * and read back, so that what is read comes from disk and not from memory. Crashes and endless
 * waits are played out in child processes; their changes reach this process by way of the file
 * alone. The fixture also gathers every log line in one string, since much of the behaviour shows
 * in what is told and how often.
 */
#include "engine/services/Preferences.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Singleton.h"
#include "engine/services/CrashHook.h"
#include "engine/services/WholeStep.h"
#include "support/CrashAt.h"
#include "support/InTheWay.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <cmath>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

namespace tide {
namespace {

using testing::HasSubstr;

class PreferencesTest : public testing::Test {
protected:
    PreferencesTest()
    {
        // Set before the first Reopen, so that messages from opening are gathered too. The sink
        // keeps a pointer to this fixture and must be taken out before the fixture goes.
        Log::SetSink([this](LogLevel level, std::string_view text) {
            log += fmt::format("{}: {}\n", Log::LevelName(level), text);
        });
        Reopen();
    }

    ~PreferencesTest() override
    {
        // Preferences go first, while the sink and the folder still exist; the members are
        // destroyed after this body.
        Singletons::DestroyAll();
        Log::SetSink({});
    }

    /// As after the death of the process: what was not flushed is gone.
    void Reopen()
    {
        // The open instance has to go before Open, because a folder that is in use is refused.
        Singletons::DestroyAll();
        Preferences::Open(folder.Path());
    }

    // A failed ASSERT_TRUE returns from this helper and not from the test that called it, which
    // goes on with the failure recorded.
    static void Save(int cash)
    {
        Preferences::SetInt("cash", cash);
        ASSERT_TRUE(Preferences::Flush());
    }

    TempFolder folder;
    std::string log;
};

TEST_F(PreferencesTest, ValuesComeBackExactlyAndWithTheirTypes)
{
    // The ends of the int range, and below them floats without an exact decimal form, catch any
    // value that loses digits on its way through text.
    Preferences::SetInt("lowest", std::numeric_limits<int>::min());
    Preferences::SetInt("highest", std::numeric_limits<int>::max());
    for (const float number : {3.f, 0.1f, -1e-30f, std::numeric_limits<float>::max(), -INFINITY})
        Preferences::SetFloat(fmt::format("float {}", number), number);
    Preferences::SetString("a \"key\"", "{\"list\":[1]}\\\n\t\x01 简体 🧱");
    Preferences::SetString("long", std::string(100'000, 'x'));
    Preferences::SetInt("retyped", 1);
    // Setting a key again changes its type. The empty text must come back as a text, which the
    // comparison of All checks, because a Value holds its type along with its content.
    Preferences::SetString("retyped", "");
    const auto before = Preferences::All();

    Preferences::Flush();
    Reopen();

    EXPECT_EQ(Preferences::All(), before);
    EXPECT_EQ(log, "");
}

// One row of the table: what stands in the file, how it is asked for, and what must come back. The
// type held in read selects the getter.
struct Retyped {
    const char* saved;       // as JSON
    Preferences::Value read; // the reader's type and fallback
    Preferences::Value expected;
};

// Numbers asked for as text keep their digits: -9007199254740993 is past 2^53, and a double would
// turn it into -9007199254740992. Commas count when they part groups of three, so "1,234" is 1234
// while "12,34" is refused. 3000000000 is more than an int holds (2147483647) and gives the
// fallback 4, but as a float it reads as 3e9. 1e40 is beyond the largest float, about 3.4e38.
const Retyped RetypedValues[] = {
    {"6500", "", "6500"},
    {"-2.5", "", "-2.5"},
    {"\"6500\"", 0, 6500},
    {"3.0", 0, 3},
    {"\"-1e3\"", 0, -1000},
    {"\"2.5\"", 0.f, 2.5f},
    {"7", 0.f, 7.f},
    {"\"1e30\"", 0.f, 1e30f},
    {"3000000000", "", "3000000000"},
    {"-9007199254740993", "", "-9007199254740993"},
    {"123456789012.0", "", "123456789012"},
    {"0.30000000000000004", "", "0.30000000000000004"},
    {"1e300", "", "1e+300"},
    {"3000000000", 0.f, 3e9f},
    {"\" 7\"", 0, 7},
    {"\"+7\"", 0, 7},
    {"\"\\t-7.0\\n\"", 0, -7},
    {"\" +2.5 \"", 0.f, 2.5f},
    {"\"1,234\"", 0, 1234},
    {"\" -12,345.5 \"", 0.f, -12345.5f},
    {"true", 0, 1},
    {"false", 4, 0},
    {"true", "", "1"},
    // These cannot be read, and are reset to the fallback.
    {"\"\"", 4, 4},
    {"\"6500 gold\"", 4, 4},
    {"2.5", 4, 4},
    {"\"3000000000\"", 4, 4},
    {"3000000000", 4, 4},
    {"\"+-7\"", 4, 4},
    {"\"12,34\"", 4, 4},
    {"\"1,2,3\"", 1.5f, 1.5f},
    {"\"nan\"", 1.5f, 1.5f},
    {"\"1e40\"", 1.5f, 1.5f},
    {"{\"float\": \"inf\"}", 4, 4},
};

// Calls the getter that fits the type of the fallback and wraps the result in a Value again, so
// that one table can hold rows of all three types.
Preferences::Value Read(std::string_view key, const Preferences::Value& fallback)
{
    return std::visit(
        [&](const auto& given) -> Preferences::Value {
            using Type = std::decay_t<decltype(given)>;
            // The last branch takes whatever is neither int nor float; a further type in Value
            // would land in GetString.
            if constexpr (std::is_same_v<Type, int>)
                return Preferences::GetInt(key, given);
            else if constexpr (std::is_same_v<Type, float>)
                return Preferences::GetFloat(key, given);
            else
                return Preferences::GetString(key, given);
        },
        fallback);
}

TEST_F(PreferencesTest, ANumberAndATextThatHoldsItStandForEachOther)
{
    for (const Retyped& value : RetypedValues) {
        SCOPED_TRACE(value.saved);
        // The doubled braces are fmt's way to write one, so the first row becomes {"value": 6500}.
        folder.Write("save.json", fmt::format(R"({{"value": {}}})", value.saved));
        Reopen();
        // Leaves only what the read itself logs.
        log.clear();
        EXPECT_EQ(Read("value", value.read), value.expected);

        // A row counts as unreadable when it expects its own fallback. A readable row therefore
        // needs a fallback that differs from its result, which is why false is read with 4 and not
        // with 0.
        const bool readable = value.read != value.expected;
        EXPECT_EQ(log.empty(), readable) << log;
        if (!readable) {
            EXPECT_THAT(log, HasSubstr("warning: The saved value of \"value\" cannot be read"));
            EXPECT_EQ(Preferences::All().at("value"), value.expected) << "reset, so that it is told once";
        }
    }
}

TEST_F(PreferencesTest, OneBadValueDoesNotCostTheOthers)
{
    // None of these bytes is valid UTF-8: FF never occurs, ED A0 80 encodes half of a surrogate
    // pair, and E7 lacks the bytes that should follow it. The text may suffer, but the file must
    // still load.
    Preferences::SetString("name", "a\xFF\xED\xA0\x80z\xE7");
    Save(5);
    Reopen();
    EXPECT_EQ(Preferences::GetInt("cash"), 5);

    // 2147483648 is one more than the largest int, and -1e400 is past even a double. Both are kept
    // as texts with their digits, while the list and the null are dropped with a warning.
    folder.Write(
        "save.json",
        R"({"cash": 6, "quoted": "a\"b", "list": [1e400], "nothing": null, "huge": 2147483648, "beyond": -1e400,)"
        R"( "text": "1e400"})");
    Reopen();
    EXPECT_THAT(Preferences::All(), testing::ElementsAre(testing::Pair("beyond", Preferences::Value("-1e400")),
                                                         testing::Pair("cash", Preferences::Value(6)),
                                                         testing::Pair("huge", Preferences::Value("2147483648")),
                                                         testing::Pair("quoted", Preferences::Value("a\"b")),
                                                         testing::Pair("text", Preferences::Value("1e400"))));
    // Being kept does not make the value readable as a float: the read falls back to 1 and says
    // so.
    EXPECT_EQ(Preferences::GetFloat("beyond", 1), 1);
    EXPECT_THAT(log, HasSubstr("\"beyond\" cannot be read as a float; it is reset to 1"));
    EXPECT_THAT(log, HasSubstr("\"list\" is not a number or a text"));
    EXPECT_THAT(log, HasSubstr("\"nothing\" is not a number or a text"));
}

TEST_F(PreferencesTest, DamagedSavesAreSetAsideAndThePreviousOneLoads)
{
    Save(1);
    const std::string damaged[] = {"", "{\n  \"cash\": 2", "\x89PNG", "[2]"};
    for (const std::string& text : damaged) {
        // Each round needs a good save behind the one that is about to be damaged. After the
        // reload cash is 1 again, so the next round starts from the same state.
        Save(2);
        folder.Write("save.json", text);
        Reopen();
        EXPECT_EQ(Preferences::GetInt("cash"), 1) << text;
    }

    // The numbers count up from 1, so a later damaged save does not replace an earlier one, and
    // each is kept byte for byte.
    for (size_t i = 0; i < std::size(damaged); ++i)
        EXPECT_EQ(folder.Read(fmt::format("save.damaged-{}.json", i + 1)), damaged[i]);
    EXPECT_THAT(log, HasSubstr("set aside as save.damaged-4.json"));
    EXPECT_THAT(log, HasSubstr("previous good save"));
}

TEST_F(PreferencesTest, OnlyARegularFileOfASavesSizeIsRead)
{
    const std::string save = folder.Path() + "/save.json";
    // The last one is valid JSON, as spaces may follow the value; its 5 MiB alone must rule it
    // out.
    const std::function<void()> oddities[] = {
        [&] { ASSERT_EQ(mkfifo(save.c_str(), 0644), 0); },           // would wait for a writer for ever
        [&] { std::filesystem::create_symlink("/dev/zero", save); }, // would never end
        [&] { folder.Write("save.json", R"({"cash": 3})" + std::string(5 << 20, ' ')); },
    };
    Save(1);
    for (size_t i = 0; i < std::size(oddities); ++i) {
        Save(2);
        // Both mkfifo and create_symlink fail when the name is taken.
        std::filesystem::remove(save);
        oddities[i]();
        Reopen();
        EXPECT_EQ(Preferences::GetInt("cash"), 1) << i;
        // Looks at the entry itself without following it, so the link to /dev/zero is seen as a
        // link.
        EXPECT_TRUE(std::filesystem::exists(
            std::filesystem::symlink_status(fmt::format("{}/save.damaged-{}.json", folder.Path(), i + 1))));
    }
    EXPECT_THAT(log, HasSubstr("save.json is not a regular file; it was set aside as save.damaged-2.json"));
    EXPECT_THAT(log, HasSubstr("save.json is too large to be a save; it was set aside as save.damaged-3.json"));
}

// The child's exit code tells what happened: 0 is success, 1 means the terminal was taken, 2 that
// no terminal could be made, and 3 that the link was not set aside. Opening /dev/tty works only
// for a process that has a controlling terminal, which setsid has just removed. The inner block
// closes before _Exit, which runs no destructors, so that the one of own still runs.
TEST_F(PreferencesTest, ATerminalInThePlaceOfTheSaveIsSetAsideAndNotTakenAsTheGamesOwn)
{
    // A process of its own that leads a session with no terminal takes as its own the first one it opens, unless told
    // not to.
    EXPECT_EXIT(
        {
            setsid();
            const int terminal = posix_openpt(O_RDWR | O_NOCTTY);
            if (terminal < 0 || grantpt(terminal) != 0 || unlockpt(terminal) != 0)
                std::_Exit(2);
            bool taken = false;
            bool setAside = false;
            {
                TempFolder own; // the parent holds the lock on the fixture's
                std::filesystem::create_symlink(ptsname(terminal), own.Path() + "/save.json");
                Singletons::DestroyAll();
                Preferences::Open(own.Path());
                Singletons::DestroyAll();
                taken = open("/dev/tty", O_RDONLY | O_CLOEXEC) >= 0;
                setAside = std::filesystem::is_symlink(own.Path() + "/save.damaged-1.json");
            }
            std::_Exit(taken ? 1 : !setAside ? 3 : 0);
        },
        testing::ExitedWithCode(0), "");
}

// The flush runs in a copy of the process too, so that one which would wait for ever fails in seconds.
TEST_F(PreferencesTest, NothingThatStandsWhereTheSaveIsWrittenIsWrittenThroughByAFlushOrACrash)
{
    // Lies outside the save's folder, so a change to notes can only come from writing through what
    // was put at save.tmp.
    const TempFolder player;
    const std::string temporary = folder.Path() + "/save.tmp";
    for (const bool crash : {false, true}) {
        for (const auto& [name, make] : ThingsInTheWay) {
            SCOPED_TRACE(fmt::format("{} in a {}", name, crash ? "crash" : "flush"));
            Save(1);
            std::filesystem::remove(temporary); // what a case before may have left
            player.Write("notes", "the player's");
            make(temporary, player.Path() + "/notes");
            const Ending ending = RunToCrash([crash] {
                // A write that blocks, as on a pipe without a reader, is ended by SIGALRM after 5
                // seconds, which the check on the ending looks for.
                alarm(5);
                WriteOnlyAsModesAllow();
                Preferences::SetInt("cash", 2);
                if (crash) {
                    InstallCrashHook();
                    // No Flush comes before this: the 2 can reach the disk only through the crash
                    // hook.
                    std::raise(SIGSEGV);
                }
                if (!Preferences::Flush())
                    std::_Exit(EXIT_FAILURE);
            });
            EXPECT_NE(ending.signal, SIGALRM) << "it waited";
            EXPECT_EQ(ending.crashed, crash) << ending.errors;

            // This process still holds 1 in memory, as the 2 was set in the copy.
            Reopen();
            EXPECT_EQ(Preferences::GetInt("cash"), 2);
            EXPECT_TRUE(
                std::filesystem::is_regular_file(std::filesystem::symlink_status(folder.Path() + "/save.json")));
            EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(temporary)));
            EXPECT_EQ(player.Read("notes"), "the player's");
            // A hard link at save.tmp would have made this 2, so the link must be gone and not
            // merely left unwritten.
            EXPECT_EQ(std::filesystem::hard_link_count(player.Path() + "/notes"), 1);
            std::filesystem::remove(player.Path() + "/notes");
        }
    }
}

TEST_F(PreferencesTest, ASaveThatCannotBeReadStopsTheStartAndIsNotWrittenOver)
{
    // The slash makes save.json itself a folder, which can be neither read as a save nor skipped.
    folder.Write("save.json/in the way", "kept");
    EXPECT_THROW(Reopen(), std::runtime_error);
    // Reopen had already destroyed the earlier instance when Open threw, so this flush runs
    // without a loaded save and must leave the folder alone.
    Save(1);
    EXPECT_EQ(folder.Read("save.json/in the way"), "kept");
}

TEST_F(PreferencesTest, FlushesByItselfWithinTenSecondsWhileValuesKeepChanging)
{
    // 600 frames of 1/60 s make ten seconds, with a change in each. More than 60 on disk means a
    // flush after the first second, so constant changes may not put it off for ever.
    for (int frame = 1; frame <= 600; ++frame) {
        Preferences::SetInt("cash", frame);
        Preferences::FlushWhenDue(1.f / 60);
    }
    Reopen();
    EXPECT_GT(Preferences::GetInt("cash"), 60);
}

/// While it lives no file of the process can grow past a few bytes, as if the disk were full.
class NearlyFullDisk {
public:
    // Writing past the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets
    // the write fail with EFBIG, an error the code can handle.
    NearlyFullDisk() : usualHandler(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &unlimited);
        // Only the soft limit falls to 8 bytes. The hard one stays, since an ordinary process that
        // lowered it could not raise it again.
        const rlimit nearlyFull{8, unlimited.rlim_max};
        setrlimit(RLIMIT_FSIZE, &nearlyFull);
    }
    ~NearlyFullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &unlimited);
        std::signal(SIGXFSZ, usualHandler);
    }
    // A copy would put the limit and the handler back a second time, perhaps while another
    // instance still needs them.
    NearlyFullDisk(const NearlyFullDisk&) = delete;
    NearlyFullDisk& operator=(const NearlyFullDisk&) = delete;

private:
    rlimit unlimited{};
    void (*usualHandler)(int);
};

TEST_F(PreferencesTest, AFullDiskLeavesTheOldSaveWholeAndIsTriedAgain)
{
    Save(1);
    const std::string before = folder.Read("save.json");

    // Checked after the block, because a failure message written to a file inside it would meet
    // the same limit.
    bool flushed = true;
    {
        const NearlyFullDisk full;
        Preferences::SetInt("cash", 2);
        flushed = Preferences::Flush();
    }

    EXPECT_FALSE(flushed);
    EXPECT_EQ(Preferences::FlushError(), EFBIG);
    EXPECT_THAT(log, HasSubstr(fmt::format("error: Cannot save to {}/save.tmp: File too large", folder.Path())));
    EXPECT_EQ(folder.Read("save.json"), before);

    // Ten seconds are enough for another try. The failed flush has not forgotten the 2, so it is
    // written without being set again.
    Preferences::FlushWhenDue(10);
    EXPECT_EQ(Preferences::FlushError(), 0);
    Reopen();
    EXPECT_EQ(Preferences::GetInt("cash"), 2);
}

TEST_F(PreferencesTest, AFlushThatKeepsFailingIsLoggedOnceASpell)
{
    for (int spell = 0; spell < 2; ++spell) {
        {
            const NearlyFullDisk full;
            // Sixty seconds with a change in each bring repeated failures, yet a spell adds one
            // error, and the first success after it one info: four lines for two spells.
            for (int second = 0; second < 60; ++second) {
                Preferences::SetInt("cash", second);
                Preferences::FlushWhenDue(1);
            }
        }
        Preferences::FlushWhenDue(10);
    }
    EXPECT_EQ(log, fmt::format("error: Cannot save to {0}/save.tmp: File too large\ninfo: Saved to {0} again\n"
                               "error: Cannot save to {0}/save.tmp: File too large\ninfo: Saved to {0} again\n",
                               folder.Path()));
}

TEST_F(PreferencesTest, ASecondCopyIsRefused)
{
    // Runs in a child, where Reopen gives up the child's own instance while the parent still has
    // the folder open. The exception is printed and turned into an abort, as one that merely left
    // the statement would not count as a death.
    EXPECT_DEATH(
        try { Reopen(); } catch (const std::exception& error) {
            std::fputs(error.what(), stderr);
            std::abort();
        },
        "another copy of the game");
}

TEST_F(PreferencesTest, ACrashSavesTheVeryLatestValues)
{
    for (const int signal : {SIGSEGV, SIGABRT, SIGFPE}) {
        EXPECT_DEATH(
            {
                InstallCrashHook("last words\n");
                Preferences::SetInt("signal", signal);
                std::raise(signal);
            },
            "last words");
        Reopen();
        // The value was set in the child and not flushed there, so finding it here shows that the
        // hook wrote it.
        EXPECT_EQ(Preferences::GetInt("signal"), signal);
    }
}

TEST_F(PreferencesTest, ACrashInsideAWholeStepLeavesTheLastFlushOnDisk)
{
    // This is the state the crash must leave on disk; the 2 belongs to a step that was not
    // finished.
    Save(1);
    EXPECT_DEATH(
        {
            InstallCrashHook("last words\n");
            const WholeStep step;
            {
                const WholeStep within; // ending, it does not end the step around it
            }
            Preferences::SetInt("cash", 2);
            std::raise(SIGSEGV);
        },
        "last words");
    Reopen();
    EXPECT_EQ(Preferences::GetInt("cash"), 1);
}

TEST_F(PreferencesTest, AKillAtAnyMomentLeavesTheOldValuesOrTheNew)
{
    constexpr int Keys = 1000; // several writes to a flush
    // Writes one generation into every key, so that a mixture shows: generation 7 is 39 zeros and
    // a 7 in each of the 1000 texts, and 7 under "generation".
    const auto setAll = [](int generation) {
        for (int key = 0; key < Keys; ++key)
            Preferences::SetString(std::to_string(key), fmt::format("{:040}", generation));
        Preferences::SetInt("generation", generation);
        Preferences::Flush();
    };

    setAll(0);
    RandomStream chance;
    for (int round = 0; round < 60; ++round) {
        const int before = Preferences::GetInt("generation");
        // The child goes on from the values in memory and loops without end, so it does not come
        // back into the test.
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) // writes until it is killed
            for (int generation = before + 1;; ++generation)
                setAll(generation);
        // Up to 20 ms, chosen anew each round, so that the kill falls at different points of a
        // flush.
        usleep(chance.Range(0, 20'000));
        kill(writer, SIGKILL);
        // Waits until the writer is really gone, and with it its hold on the folder, before
        // Reopen.
        waitpid(writer, nullptr, 0);

        Reopen();
        // Generations start at 0, so the fallback -1 shows a lost save in the next check.
        const int after = Preferences::GetInt("generation", -1);
        ASSERT_GE(after, before);
        for (int key = 0; key < Keys; ++key)
            ASSERT_EQ(Preferences::GetString(std::to_string(key)), fmt::format("{:040}", after));
    }
    // Falling back to the previous save would pass the checks above; this one demands that no
    // half-written save.json was ever found.
    EXPECT_THAT(log, testing::Not(HasSubstr("damaged")));
}

} // namespace
} // namespace tide
