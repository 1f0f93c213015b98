/*
 * Runs LogFile on real temporary folders and checks what lands in its two files and what reaches
 * stderr. Lines are logged through the static Log calls, so the LogFile alive at that moment
 * receives them. Lines logged before Open wait until it is known whether a file can be kept. Where
 * stderr is captured, an inner block ends the LogFile before the captured text is read.
 */
#include "engine/services/LogFile.h"

#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace tide {
namespace {

using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

TEST(LogFile, ShowsTheTerminalOnlyWarningsAndErrorsAndKeepsEveryLineFromTheStart)
{
    const TempFolder folder;
    CaptureStderr();
    {
        LogFile log;
        Log::Info("before the folder is known");
        Log::Warning("a save was set aside");
        log.Open(folder.Path());
        Log::Info("playing");
        Log::Error("a template is broken");
    }
    // The block above has ended the LogFile, so this line goes to stderr although it is a mere
    // info, and the file stays as it was.
    Log::Info("after the game");
    EXPECT_EQ(GetCapturedStderr(), "warning: a save was set aside\n"
                                   "error: a template is broken\n"
                                   "info: after the game\n");
    EXPECT_EQ(folder.Read(LogFile::Name), "info: before the folder is known\n"
                                          "warning: a save was set aside\n"
                                          "info: playing\n"
                                          "error: a template is broken\n");
}

TEST(LogFile, KeepsTheRunBeforeAndTheFileThatFilledUpLastAsThePreviousFile)
{
    const TempFolder folder;
    folder.Write(LogFile::Name, "info: the last run\n");
    folder.Write(LogFile::PreviousName, "info: the run before it\n");
    constexpr size_t ThreeLines = 39; // bytes: each line below has 13
    LogFile log(ThreeLines);
    log.Open(folder.Path());
    EXPECT_EQ(folder.Read(LogFile::PreviousName), "info: the last run\n");
    EXPECT_EQ(folder.Read(LogFile::Name), "");

    for (int line = 0; line < 8; ++line)
        Log::Info("line {}", line);
    EXPECT_EQ(folder.Read(LogFile::PreviousName), "info: line 3\ninfo: line 4\ninfo: line 5\n");
    EXPECT_EQ(folder.Read(LogFile::Name), "info: line 6\ninfo: line 7\n");
}

TEST(LogFile, StartsAnotherFileOnceOneHoldsAMegabyte)
{
    const TempFolder folder;
    LogFile log;
    log.Open(folder.Path());
    constexpr size_t LineSize = 64 << 10; // bytes, with "info: " and the line feed
    const std::string text(LineSize - 7, 'x');
    // 1048576 / 65536 gives 16 lines. They fill the file exactly, which does not yet move it; the
    // seventeenth line does.
    for (size_t line = 0; line < (1 << 20) / LineSize; ++line)
        Log::Info("{}", text);
    EXPECT_EQ(folder.Read(LogFile::Name).size(), 1 << 20);
    EXPECT_EQ(folder.Read(LogFile::PreviousName), "");

    Log::Info("{}", text);
    EXPECT_EQ(folder.Read(LogFile::Name).size(), LineSize);
    EXPECT_EQ(folder.Read(LogFile::PreviousName).size(), 1 << 20);
}

TEST(LogFile, SetsAsideAFolderInThePlaceOfThePreviousFile)
{
    const TempFolder folder;
    folder.Write(LogFile::Name, "info: the last run\n");
    // The slash makes PreviousName a folder with a file in it, which renaming the last log over it
    // could not replace.
    folder.Write(std::string(LogFile::PreviousName) + "/notes", "the player's");
    CaptureStderr();
    {
        LogFile log;
        log.Open(folder.Path());
        Log::Info("playing");
    }
    const std::string told = fmt::format("warning: {}/{} is a folder, which no log can replace; it was set aside as "
                                         "log.damaged-1.txt\n",
                                         folder.Path(), LogFile::PreviousName);
    EXPECT_EQ(GetCapturedStderr(), told);
    EXPECT_EQ(folder.Read(LogFile::Name), told + "info: playing\n");
    EXPECT_EQ(folder.Read(LogFile::PreviousName), "info: the last run\n");
    EXPECT_EQ(folder.Read("log.damaged-1.txt/notes"), "the player's");
}

TEST(LogFile, ShowsTheTerminalEveryLineWhereNoFileCanBeKept)
{
    const TempFolder folder;
    CaptureStderr();
    {
        LogFile log;
        Log::Info("starting");
        log.Open(folder.Path() + "/gone");
        Log::Info("playing");
    }
    const std::string told = GetCapturedStderr();
    EXPECT_THAT(told, testing::HasSubstr("warning: cannot keep the log in " + folder.Path() + "/gone/log.txt"));
    // The warning from Open comes ahead of the line that was held since before it.
    EXPECT_THAT(told, testing::EndsWith("info: starting\ninfo: playing\n"));
}

} // namespace
} // namespace tide
