/*
 * Drives the main screen by tapping its buttons and reading back what is shown: the open windows,
 * the counter texts and how many objects of a name are visible. Each test starts play, sets state
 * straight on the managers where waiting for it would be slow, and runs the game on where the
 * screen needs time to follow.
 */
#include "cards/ManagerCardMgr.h"
#include "framework/settings/SettingsMgr.h"
#include "framework/windows/WindowMgr.h"
#include "screens/chests/ChestMgr.h"
#include "screens/missions/MissionMgr.h"
#include "support/GameTest.h"

namespace tide {
namespace {

using MainScreenTest = GameTest;

constexpr std::string_view CashText = "Top/TopPanel/Money/Text";
constexpr std::string_view FreeChest = "BtnChest/bg";

TEST_F(MainScreenTest, EveryButtonOpensItsWindow)
{
    const std::pair<std::string_view, std::string_view> buttons[] = {
        {"Btn_map", "WorldWindow"},
        {"Btn_settings", "SettingWindow"},
        {"BtnShop/Shop", "ShopWindow"},
        {"LeftBottom/Order", "OrderWindow"},
        {"BtnAchievement/Achievement", "MissionWindow"},
        {"BtnManagers/bg", "ManagerPositionWindow"},
        {"btnDoubleRV", "DoubleRewardWindow"},
        {FreeChest, "ChestWindow"},
    };
    StartPlaying(2);
    ManagerCardMgr::Instance().GetUnlockList(false).at(0)->AddPiece(1);
    ChestMgr::Instance().SetOpenSystem(true);
    game.Run(1.5);
    for (const auto& [button, window] : buttons) {
        TapAndSettle(button);
        // Contains lets other windows be open too; closing them all after each pass gives the next
        // button a clear screen.
        EXPECT_THAT(WindowMgr::OpenList(), testing::Contains(window));
        CloseWindows();
    }
}

TEST_F(MainScreenTest, CountersAndMissionButtonFollowTheFactoryOnScreen)
{
    StartPlaying();
    CurrencyMgr& currency = CurrencyMgr::Instance();
    currency.GetInfo(1)->SetGold(128'400);
    currency.GetInfo(2)->SetGold(75);
    currency.SetDiamond(1260);
    // No run stands between the setters and these reads, so the counters must follow a change at
    // once. One decimal is kept: 1260 reads as 1.3K.
    EXPECT_EQ(TextAt(CashText), "128.4K");
    EXPECT_EQ(TextAt("Top/TopPanel/Diamond/Text"), "1.3K");
    ASSERT_TRUE(MissionMgr::Instance().MissionGuide());
    EXPECT_EQ(CountShown("BtnAchievement"), 0);

    // Cash belongs to a world, so the counter must go from 128.4K to the second world's 75.
    FactoryMgr::Instance().Switch(2);
    game.Run(3);
    EXPECT_EQ(TextAt(CashText), "75");
    EXPECT_EQ(CountShown("BtnAchievement"), 1);
}

TEST_F(MainScreenTest, TheFreeChestShowsWhenItIsDueAndBringsTheManagersButton)
{
    StartPlaying();
    game.Run(2);
    EXPECT_EQ(CountShown(FreeChest), 0);
    EXPECT_EQ(CountShown("BtnManagers/bg"), 0);

    ChestMgr::Instance().SetOpenSystem(true);
    game.Run(1.5);
    TapAndSettle(FreeChest);
    EXPECT_EQ(CountShown(FreeChest), 0);
    game.Away(1); // pays what the chest window has yet to reveal
    CloseWindows();
    EXPECT_EQ(CountShown("BtnManagers/bg"), 1);

    // Brackets the due time: still hidden after FreeMgrChestTime - 5 seconds, shown 6 seconds
    // later, in quarter-second frames.
    game.Run(ChestMgr::FreeMgrChestTime - 5, 0.25f);
    EXPECT_EQ(CountShown(FreeChest), 0);
    game.Run(6, 0.25f);
    EXPECT_EQ(CountShown(FreeChest), 1);
}

TEST_F(MainScreenTest, EachSettingSwitchesAloneAndIsRemembered)
{
    const auto faces = [] {
        std::string shown;
        // One mark for each face that shows, so a setting showing both faces or neither changes
        // the string's length.
        for (const std::string face : {"sound", "bgm", "virate"})
            shown += std::string(CountShown(face + "_on"), '+') + std::string(CountShown(face + "_off"), '-');
        return shown;
    };
    StartPlaying();
    TapAndSettle("Btn_settings");
    EXPECT_EQ(faces(), "+++");
    game.Tap("btnMusic");
    EXPECT_EQ(faces(), "+-+");
    EXPECT_FALSE(SettingsMgr::Instance().OpenMusic());
    game.Tap("btnSound");
    EXPECT_FALSE(SettingsMgr::Instance().OpenSound());
    game.Tap("btnVibrate");
    // Music goes back on while sound and vibration stay off, so the restart must bring back a mix
    // that differs from the initial +++.
    game.Tap("btnMusic");
    TapAndSettle("BG/btnClose");
    EXPECT_FALSE(WindowMgr::IsOpen("SettingWindow"));

    game.Restart();
    CloseWindows();
    TapAndSettle("Btn_settings");
    EXPECT_EQ(faces(), "-+-");
}

} // namespace
} // namespace tide
