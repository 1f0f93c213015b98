/*
 * Sends one-line text commands to a `Driver` and checks its JSON replies, the clicks that follow
 * or the clocks. Layouts are first written as XML into a temporary folder that serves the driver
 * as overlay, where `show` and `add` find them by file name. `Do` insists that a command succeeds,
 * and `Paths` builds on it; `Refusal` fetches the reason of one that fails.
 */
#include "playtest/Driver.h"

#include "engine/core/WallClock.h"
#include "engine/ui/Button.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace tide::playtest {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;

class DriverTest : public testing::Test {
protected:
    json Do(std::string_view line)
    {
        const json reply = json::parse(driver.Execute(line));
        EXPECT_EQ(reply.at("ok"), true) << line << ": " << reply;
        return reply;
    }

    // A command that succeeds gives an empty text here, so a test that looks for a reason in it
    // fails.
    std::string Refusal(std::string_view line) { return json::parse(driver.Execute(line)).value("error", ""); }

    std::vector<std::string> Paths(std::string_view line)
    {
        std::vector<std::string> paths;
        const json reply = Do(line);
        for (const json& object : reply.at("objects"))
            paths.push_back(object.at("path"));
        return paths;
    }

    // Declared before `driver`, which takes its path while being constructed and is destroyed
    // first.
    TempFolder folder;
    Driver driver{{.saveFolder = folder.Path(), .overlayFolder = folder.Path()}};
};

TEST_F(DriverTest, APathMatchesWholeNamesAtItsEnd)
{
    folder.Write("yard.xml", R"xml(<object name="Yard">
        <object name="Car_1"><object name="box (1)"/></object>
        <object name="Car_22" active="false"><object name="box (1)"/><object name="toolbox (1)"/></object>
    </object>)xml");
    Do("show yard");

    // `box (1)` must not match `toolbox (1)`, while the inactive `Car_22` is still searched.
    EXPECT_THAT(Paths("find Car_*/box (1)"),
                ElementsAre("Stage/Models/Yard/Car_1/box (1)", "Stage/Models/Yard/Car_22/box (1)"));
    EXPECT_THAT(Paths("find Yard/*r*2"), ElementsAre("Stage/Models/Yard/Car_22"));
    // In turn: a box is a grandchild of `Yard`, not a child; `Car` is only part of a name; and
    // nothing stands above `Stage`.
    for (const char* nothing : {"find Yard/box*", "find Car", "find Above/Stage"})
        EXPECT_THAT(Paths(nothing), ElementsAre()) << nothing;
}

TEST_F(DriverTest, TapsAndTargetsReachOnlyWhatAFingerWould)
{
    folder.Write("panel.xml", R"(<rect name="Panel" size="*">
        <button name="Free" size="100" anchor="top-left"/>
        <button name="Covered" size="100"/>
        <button name="Cover" size="200"/>
        <button name="Away" size="100" at="2000 0"/>
    </rect>)");
    folder.Write("yard.xml", R"(<object name="Yard">
        <object name="Hidden"><collider size="1 1 1"/></object>
        <object name="Open" at="0 8 0"><collider size="1 1 1"/></object>
    </object>)");
    Do("show panel");
    Do("add yard");
    std::string clicked;
    for (const char* name : {"Free", "Covered", "Cover"})
        Require(name).Require<Button>().onClick.Add([&clicked, name] { clicked += name; });

    EXPECT_THAT(Paths("targets"),
                ElementsAre("Stage/Models/Yard/Open", "Stage/Canvas/Panel/Free", "Stage/Canvas/Panel/Cover"));
    // `Free` is 100 high and sits in the top left corner, so its middle is 50 down.
    EXPECT_NEAR(Do("find Free")["objects"][0]["screen"][1], 50, 0.1) << "counted from the top";
    Do("tap Free");
    // The tap goes to the middle of `Covered`, where the larger `Cover` lies on top and takes the
    // click.
    Do("tap Covered");
    EXPECT_EQ(clicked, "FreeCover");
    EXPECT_THAT(Refusal("tap Away"), HasSubstr("on the screen"));
}

TEST_F(DriverTest, TheClocksMoveOnlyWithRunAwaySleepAndJump)
{
    const double wall = WallClock::UnixSeconds(), real = WallClock::RealSeconds();
    for (const char* line :
         {"start", "press 1 1", "release", "run 2", "run 1 0.3", "away 100", "sleep 30", "jump -3600"})
        Do(line);
    // 2 + 1 + 100 + 30 = 133 seconds pass on both clocks; the jump moves only the wall clock.
    // Frames of 0.3 do not divide the 1 second evenly, yet exactly 1 is counted.
    EXPECT_EQ(WallClock::UnixSeconds(), wall + 133 - 3600);
    EXPECT_DOUBLE_EQ(WallClock::RealSeconds(), real + 133);
}

TEST_F(DriverTest, WhatIsSetBeforeStartIsThereAfterARestart)
{
    for (const char* line : {"set text words {\"a\": 1, \"b\": 2}", "set float share 0.1", "start", "restart"})
        Do(line);
    const json prefs = Do("state")["prefs"];
    EXPECT_EQ(prefs["words"], "{\"a\": 1, \"b\": 2}");
    // A float widened to double would read 0.10000000149 and fail this comparison.
    EXPECT_EQ(prefs["share"], 0.1);
}

TEST_F(DriverTest, ABadCommandIsRefusedWithItsReason)
{
    folder.Write("broken.xml", "<object name='A'>\n<bocks/></object>");
    // The byte `\xFF` is not valid UTF-8, but the refusal must still parse as JSON. `look` is
    // refused because no game has been started in this test.
    const std::pair<const char*, const char*> cases[] = {{"fly \xFF", "no command"}, {"run", "SECONDS"},
                                                         {"run 1 0", "frame time"},  {"run nan", "SECONDS"},
                                                         {"set int a 1.5", "VALUE"}, {"look 0 0 50", "no camera"},
                                                         {"sleep -1", "0 or more"},  {"show broken", "broken.xml:2"}};
    for (const auto& [line, reason] : cases)
        EXPECT_THAT(Refusal(line), HasSubstr(reason)) << line;
}

} // namespace
} // namespace tide::playtest
