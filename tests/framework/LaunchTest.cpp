/*
 * Launches the real game on a save file in a temporary folder, then follows it from loading into
 * play and through its saves. The save tests restart the engine and open the same folder again, so
 * that what they read comes from the file and not from memory.
 */
#include "app/Game.h"

#include "engine/Engine.h"
#include "engine/services/Audio.h"
#include "engine/services/Preferences.h"
#include "framework/bus/Send.h"
#include "framework/save/LocalSave.h"
#include "support/EngineTest.h"

namespace tide {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class LaunchTest : public EngineTest {
protected:
    void Start()
    {
        // The order matters: preferences must be open before the first LocalSave write, and the
        // flag must be in place before the game starts.
        Preferences::Open(save.Path());
        LocalSave::SetBool("HasGuide", true);
        StartGame();
    }

    TempFolder save;
};

TEST_F(LaunchTest, LoadsBehindItsWindowAndThenPlays)
{
    Start();
    RunFrames(1);
    EXPECT_EQ(GameStateName(), "Loading");
    EXPECT_THAT(OpenWindowNames(), ElementsAre("LoadingWindow"));
    EXPECT_EQ(Audio::Music(), "");

    RunFor(1);
    EXPECT_EQ(GameStateName(), "Main");
    EXPECT_THAT(OpenWindowNames(), Not(Contains("LoadingWindow")));
    EXPECT_EQ(Audio::Music(), "Sound/bgm");
}

TEST_F(LaunchTest, SavesWhenFocusIsLostAndAtQuit)
{
    Start();
    RunFor(1);
    // The listener counts the saves inside the save itself. Reading 2 after the restart shows one
    // save at the loss of focus and one at quitting, both written out, and none when focus
    // returns.
    Send::RegisterMsg(SendType::SaveGame, this, [] { LocalSave::SetInt("Saves", LocalSave::GetInt("Saves") + 1); });
    Engine::SetFocus(false);
    Engine::SetFocus(true);
    Engine::Quit();

    RestartEngine();
    Preferences::Open(save.Path());
    EXPECT_EQ(LocalSave::GetInt("Saves"), 2);
}

TEST_F(LaunchTest, AListenersFaultCostsOnlyItsOwnPartOfTheSave)
{
    // Handlers run in the order of registration, so this one fails ahead of the others. If its
    // error ended the send, "Written" and the timer would be absent below.
    Send::RegisterMsg(SendType::SaveGame, this, [] { Fail("a listener's fault"); }); // before all of the game's
    Start();
    RunFor(1);
    LocalSave::SetInt("Kept", 1);
    Send::RegisterMsg(SendType::SaveGame, this, [] { LocalSave::SetInt("Written", 1); });
    Engine::SetFocus(false);
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("a listener's fault")));

    RestartEngine();
    Preferences::Open(save.Path());
    EXPECT_EQ(LocalSave::GetInt("Kept"), 1);
    EXPECT_EQ(LocalSave::GetInt("Written"), 1);
    EXPECT_TRUE(LocalSave::HasKey("DoubleIncome_Time")) << "the double-income timer, which only a save writes";
}

} // namespace
} // namespace tide
