/*
 * Plays the game and checks which guide hands are on screen after each step. Hands() gives the
 * path of the object that each shown hand sits on, and FollowHand() insists on exactly one before
 * it taps there, so every step followed also proves that no second hand has appeared. Some tests
 * write Preferences first, because the guide reads from them how far the player has come.
 */
#include "engine/scene/SceneObject.h"
#include "engine/services/Preferences.h"
#include "framework/windows/WindowMgr.h"
#include "guide/chains/GuideChainMgr.h"
#include "screens/chests/ChestMgr.h"
#include "support/GameTest.h"

namespace tide {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

class GuideChainsTest : public GameTest {
protected:
    /// The paths of the hands that are shown.
    static std::vector<std::string> Hands()
    {
        std::vector<std::string> paths;
        for (const SceneObject* picture : playtest::Find("Hand"))
            if (picture->IsShown())
                paths.push_back(picture->Parent()->Path());
        return paths;
    }

    /// Taps where the one hand points, which must be the one that was expected.
    void FollowHand(const std::string& hand)
    {
        // A failed ASSERT leaves only this function, so the calling test goes on without the tap.
        ASSERT_THAT(Hands(), ElementsAre(EndsWith(hand)));
        TapAndSettle(hand);
    }

    void RestartToMainScreen()
    {
        game.Restart();
        CloseWindows();
    }
};

TEST_F(GuideChainsTest, TheThreeFollowOneAnotherAndNeverComeBack)
{
    Preferences::SetInt("CompleteMissionGroupCount_1", 1);
    StartPlaying();
    EXPECT_THAT(Hands(), IsEmpty());
    MeetMissions();
    for (const char* row : {"Mission 0/btn", "Mission 1/btn", "Mission 2/btn"})
        TapAndSettle(row);
    TapAndSettle("Btn_txtNoThanks");

    EXPECT_FALSE(ChestMgr::Instance().OpenSystem());
    FollowHand("BtnAchievement/Click");
    CloseWindows();
    game.Run(2);

    FollowHand("BtnChest/Click");
    // The limit of thirty taps keeps a window that never shuts from hanging the test; the next
    // FollowHand() then fails instead.
    for (int taps = 0; taps < 30 && WindowMgr::IsOpen("ChestWindow"); ++taps) {
        game.Run(1);
        game.TapAt(playtest::MiddleOf(*playtest::Targets().at(0)));
        game.Run(0.5);
    }

    FollowHand("BtnManagers/Click");
    FollowHand("Win_ManagerPositionWindow/Tutorial");
    FollowHand("Win_ManagersWindow/Root/bg/Tutorial");
    EXPECT_THAT(Hands(), IsEmpty());
    EXPECT_THAT(GuideChainMgr::Instance().ActiverGuideChains, IsEmpty());

    // A restart with this time brings the chest button back, yet a chain that has been finished
    // must not show its hand again.
    game.Restart(ChestMgr::FreeMgrChestTime);
    game.Run(3);
    EXPECT_EQ(CountShown("BtnChest/bg"), 1);
    EXPECT_THAT(Hands(), IsEmpty());
}

TEST_F(GuideChainsTest, AChainThatWasInterruptedStartsOver)
{
    Preferences::SetInt("CompleteMissionGroupCount_1", 2);
    Preferences::SetInt("MissionGuide", 0);
    StartPlaying();
    EXPECT_THAT(Hands(), ElementsAre(EndsWith("BtnAchievement/Click")));
    Preferences::SetInt("GuideOpenMission", 1);

    ChestMgr::Instance().OpenFreeMgrChest();
    RestartToMainScreen();
    FollowHand("BtnManagers/Click");
    // Only the first of the three hire hands has been followed here, so the chain must begin again
    // at BtnManagers and not go on with the Tutorial hand.
    RestartToMainScreen();
    EXPECT_THAT(Hands(), ElementsAre(EndsWith("BtnManagers/Click")));
}

TEST_F(GuideChainsTest, AChestOpenedBeforeItsHandAppearsLeavesNoHand)
{
    StartPlaying();
    ChestMgr::Instance().SetOpenSystem(true);
    ASSERT_TRUE(game.RunUntil([] { return CountShown("BtnChest/bg") == 1; }, 2));
    // Half a second falls between the button's appearance and its hand's. The tap must cancel the
    // hand and still leave GuideOpenFreeChest at 1.
    game.Run(0.5);
    game.Tap("BtnChest/bg");
    game.Run(2);
    EXPECT_EQ(CountShown("BtnChest/Click"), 0);
    EXPECT_EQ(Preferences::GetInt("GuideOpenFreeChest", 0), 1);
}

TEST_F(GuideChainsTest, TheHireHandWaitsUntilTheManagersButtonCanBeSeen)
{
    StartPlaying();
    const auto hand = [] { return CountShown("BtnManagers/Click"); };
    WindowMgr::OpenWindow("ChestWindow"); // with no chest to show it shuts at once, and starts nothing
    ChestMgr::Instance().GetChestInfo(ChestRarity::Rare)->OpenChest(true);
    game.Run(1);
    EXPECT_EQ(CountShown("BtnManagers/bg"), 0);
    EXPECT_EQ(hand(), 0);

    for (int taps = 0; taps < 10 && WindowMgr::IsOpen("ChestWindow"); ++taps) {
        game.Tap("Win_ChestWindow/btnClose");
        game.Run(2);
        if (WindowMgr::IsOpen("ManagerShowWindow"))
            TapAndSettle("Btn_great");
    }
    EXPECT_EQ(hand(), 1);

    SceneObject& corner = playtest::Require("Root/Bottom/RightBottom");
    const Vec3 home = corner.LocalPosition();
    // Moves the button out of view without hiding it, so the hand has to follow what can be seen
    // and not just what is switched on.
    corner.SetLocalPosition(home + Vec3(2000, 0, 0));
    game.Run(0.1);
    EXPECT_EQ(hand(), 0);
    corner.SetLocalPosition(home);
    game.Run(0.1);
    EXPECT_EQ(hand(), 1);
}

} // namespace
} // namespace tide
