/*
 * Unlocks worlds on the map and travels between them, checking the purse, the toasts, the buttons
 * of each world and the factory that is then running. The fixture starts a game and opens the map,
 * so a test begins with the map in front. Purses are kept by world id: the second world is paid
 * for from purse 1. Waits between taps leave time for a toast or the curtain to go.
 */
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "framework/windows/WindowMgr.h"
#include "simulation/factory/FactoryUnlockMgr.h"
#include "support/GameTest.h"

namespace tide {
namespace {

constexpr double Price = FactoryUnlockMgr::UnlockPrice;
constexpr std::string_view Toast = "imgBG/txtTitle";

class WorldMapTest : public GameTest {
protected:
    WorldMapTest()
    {
        StartPlaying();
        TapAndSettle("Btn_map");
    }

    static bool IsUnlocked(int id) { return FactoryUnlockMgr::Instance().isFactoryUnlock(id); }
    static void SetCash(int id, double cash) { CurrencyMgr::Instance().GetInfo(id)->SetGold(cash); }
};

TEST_F(WorldMapTest, UnlocksTheSecondWorldAndTravelsThereAndBack)
{
    SetCash(1, Price - 1);
    game.Tap("02/Btn_money");
    EXPECT_EQ(TextAt(Toast), "The Sunny Coast didn't have enough cash");
    EXPECT_FALSE(IsUnlocked(2));
    EXPECT_EQ(CountShown("03/Btn_Wait"), 1);

    SetCash(1, Price + 5);
    game.Tap("02/Btn_money");
    EXPECT_EQ(TextAt(Toast), "Unlocked successfully!");
    EXPECT_EQ(Cash(), 5);
    EXPECT_EQ(CountShown("02/Btn_money") + CountShown("03/Btn_Wait"), 0);

    // There and then back, so travel is also tried towards the world the game started in. Each
    // round ends by opening the map again, which the next round needs.
    for (const int id : {2, 1}) {
        game.Run(3);
        game.Tap(fmt::format("0{}/Btn_go", id));
        EXPECT_FALSE(WindowMgr::IsOpen("WorldWindow"));
        game.Run(3);
        EXPECT_EQ(Factory().FactoryID, id);
        TapAndSettle("Btn_map");
        // One marker in all, and that one on this world, together mean that no other world is
        // marked as the current one.
        EXPECT_EQ(CountShown("Btn_now"), 1);
        EXPECT_EQ(CountShown(fmt::format("0{}/Btn_now", id)), 1);
    }
}

TEST_F(WorldMapTest, NothingOpensUnderTheFallingCurtain)
{
    SetCash(1, Price);
    game.Tap("02/Btn_money");
    game.Run(3);
    game.Tap("02/Btn_go");
    game.Run(0.4); // the map has gone, and the curtain has not reached the bottom row
    game.Tap("BtnShop/Shop");
    game.Run(3);
    // The whole list is compared, so a shop opened by the tap fails this just as a map left open
    // would.
    EXPECT_THAT(WindowMgr::OpenList(), testing::ElementsAre("BattleWindow"));
}

TEST_F(WorldMapTest, LockedWorldsRefuseEvenIfTheirCoveredButtonsAreReached)
{
    // Purse 2 holds the full price, so the refusal has to come from the order of unlocking and not
    // from a lack of cash.
    SetCash(2, Price);
    // The handlers are called directly because a tap would land on what covers these buttons.
    for (const char* covered : {"02/Btn_go", "03/Btn_money"})
        playtest::Require(covered).Require<Button>().onClick();
    EXPECT_EQ(TextAt(Toast), "Preconditions : Unlock Coral Lagoon");
    game.Run(3);
    EXPECT_EQ(Factory().FactoryID, 1);
    EXPECT_FALSE(IsUnlocked(3));
}

} // namespace
} // namespace tide
