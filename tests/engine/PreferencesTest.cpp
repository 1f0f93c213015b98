#include "engine/services/Preferences.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Singleton.h"
#include "engine/services/CrashHook.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <cmath>
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>

namespace tide {
namespace {

using testing::HasSubstr;

class PreferencesTest : public testing::Test {
protected:
    PreferencesTest()
    {
        Log::SetSink([this](LogLevel level, std::string_view text) {
            log += fmt::format("{}: {}\n", Log::LevelName(level), text);
        });
        Reopen();
    }

    ~PreferencesTest() override
    {
        Singletons::DestroyAll();
        Log::SetSink({});
    }

    /// As after the death of the process: what was not flushed is gone.
    void Reopen()
    {
        Singletons::DestroyAll();
        Preferences::Open(folder.Path());
    }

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
    Preferences::SetInt("lowest", std::numeric_limits<int>::min());
    Preferences::SetInt("highest", std::numeric_limits<int>::max());
    for (const float number : {3.f, 0.1f, -1e-30f, std::numeric_limits<float>::max(), -INFINITY})
        Preferences::SetFloat(fmt::format("float {}", number), number);
    Preferences::SetString("a \"key\"", "{\"list\":[1]}\\\n\t\x01 简体 🧱");
    Preferences::SetString("long", std::string(100'000, 'x'));
    Preferences::SetInt("retyped", 1);
    Preferences::SetString("retyped", "");
    const auto before = Preferences::All();

    Preferences::Flush();
    Reopen();

    EXPECT_EQ(Preferences::All(), before);
    EXPECT_EQ(Preferences::GetInt("retyped", 7), 7);
    EXPECT_EQ(Preferences::GetInt("float 3", 7), 7);
    EXPECT_EQ(log, "");
}

TEST_F(PreferencesTest, OneBadValueDoesNotCostTheOthers)
{
    Preferences::SetString("name", "a\xFF\xED\xA0\x80z\xE7");
    Save(5);
    Reopen();
    EXPECT_EQ(Preferences::GetInt("cash"), 5);

    folder.Write("save.json", R"({"cash": 6, "huge": 2147483648, "vast": 1e300, "list": [1], "nothing": null})");
    Reopen();
    EXPECT_THAT(Preferences::All(), testing::ElementsAre(testing::Pair("cash", Preferences::Value(6))));
    EXPECT_THAT(log, HasSubstr("\"huge\""));
}

TEST_F(PreferencesTest, DamagedSavesAreSetAsideAndThePreviousOneLoads)
{
    Save(1);
    const std::string damaged[] = {"", "{\n  \"cash\": 2", "\x89PNG", "[2]"};
    for (const std::string& text : damaged) {
        Save(2);
        folder.Write("save.json", text);
        Reopen();
        EXPECT_EQ(Preferences::GetInt("cash"), 1) << text;
    }

    for (size_t i = 0; i < std::size(damaged); ++i)
        EXPECT_EQ(folder.Read(fmt::format("save.damaged-{}.json", i + 1)), damaged[i]);
    EXPECT_THAT(log, HasSubstr("set aside as save.damaged-4.json"));
    EXPECT_THAT(log, HasSubstr("previous good save"));
}

TEST_F(PreferencesTest, ASaveThatCannotBeReadStopsTheStartAndIsNotWrittenOver)
{
    folder.Write("save.json/in the way", "kept");
    EXPECT_THROW(Reopen(), std::runtime_error);
    Save(1);
    EXPECT_EQ(folder.Read("save.json/in the way"), "kept");
}

TEST_F(PreferencesTest, FlushesByItselfWithinTenSecondsWhileValuesKeepChanging)
{
    for (int frame = 1; frame <= 600; ++frame) {
        Preferences::SetInt("cash", frame);
        Preferences::FlushWhenDue(1.f / 60);
    }
    Reopen();
    EXPECT_GT(Preferences::GetInt("cash"), 60);
}

TEST_F(PreferencesTest, AFullDiskLeavesTheOldSaveWholeAndIsTriedAgain)
{
    Save(1);
    const std::string before = folder.Read("save.json");

    rlimit unlimited{};
    getrlimit(RLIMIT_FSIZE, &unlimited);
    const rlimit nearlyFull{8, unlimited.rlim_max};
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &nearlyFull);
    Preferences::SetInt("cash", 2);
    const bool flushed = Preferences::Flush();
    setrlimit(RLIMIT_FSIZE, &unlimited);
    std::signal(SIGXFSZ, usualHandler);

    EXPECT_FALSE(flushed);
    EXPECT_THAT(log, HasSubstr("error: Cannot save"));
    EXPECT_EQ(folder.Read("save.json"), before);

    Preferences::FlushWhenDue(10);
    Reopen();
    EXPECT_EQ(Preferences::GetInt("cash"), 2);
}

TEST_F(PreferencesTest, ASecondCopyIsRefused)
{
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
        EXPECT_EQ(Preferences::GetInt("signal"), signal);
    }
}

TEST_F(PreferencesTest, AKillAtAnyMomentLeavesTheOldValuesOrTheNew)
{
    constexpr int Keys = 1000; // several writes to a flush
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
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        for (int generation = before + 1; writer == 0; ++generation)
            setAll(generation);
        usleep(chance.Range(0, 20'000));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        Reopen();
        const int after = Preferences::GetInt("generation", -1);
        ASSERT_GE(after, before);
        for (int key = 0; key < Keys; ++key)
            ASSERT_EQ(Preferences::GetString(std::to_string(key)), fmt::format("{:040}", after));
    }
    EXPECT_THAT(log, testing::Not(HasSubstr("damaged")));
}

} // namespace
} // namespace tide
