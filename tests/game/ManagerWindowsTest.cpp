/*
 * Plays the manager windows by taps: cards are given out, hired into positions, replaced, reset
 * and looked at, and the effect is read from labels, prices and card state. The fixture gives the
 * cards first and only then opens the positions window, from which a tap on a position opens the
 * picker. Tests reach a position by its place in the list and a picker row by its id, so they rely
 * on the order in which the picker lists cards. Restarts in between show what the save keeps.
 */
#include "cards/ManagerCardMgr.h"
#include "cards/windows/ManagerShowWindow.h"
#include "cards/windows/ManagersWindow.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecyclingList.h"
#include "support/GameTest.h"

namespace tide {
namespace {

using playtest::Require;
using testing::ElementsAre;

constexpr int Penny = 3005;   // Common: bricks sell for more
constexpr int Rudy = 3002;    // Common: faster trucks
constexpr int Captain = 1005; // Epic, with two skills
constexpr Vec2 MidScreen{375, 667};

class ManagerWindows : public GameTest {
protected:
    static ManagerCardInfo& Card(int index) { return *ManagerCardMgr::Instance().GetCardInfo(index); }
    static ManagerCardWorldGroup& World() { return *ManagerCardMgr::Instance().GetWorldGroup(1); }

    void OpenPositions(std::initializer_list<int> ownedCards, int factoryID = 1)
    {
        StartPlaying(factoryID);
        for (const int index : ownedCards)
            Card(index).AddPiece(1);
        game.Run(1); // skills count from the second second on
        TapAndSettle("BtnManagers/bg");
    }

    /// Both count from 1.
    static SceneObject& Position(int index) { return playtest::Find("Box_Managers/list/cell").at(index - 1)->Child(0); }
    // The result of FindCell is dereferenced unchecked, so the row must have a cell at that
    // moment; a row far down the list has to be scrolled to first.
    static SceneObject& Row(int id)
    {
        return *Require("Win_ManagersWindow/Root/bg/Box_Managers").Require<RecyclingList>().FindCell(id);
    }
    static std::string Text(const SceneObject& cell, std::string_view path) { return cell.At<Label>(path).Text(); }

    void TapOn(const SceneObject& object)
    {
        game.TapAt(playtest::MiddleOf(object));
        game.Run(0.5);
    }
    void Hire(int position, int row)
    {
        TapOn(Position(position));
        TapOn(Row(row).At("Btn_Hire"));
    }
};

TEST_F(ManagerWindows, AHiredManagerWorksUntilResetAndStaysOverARestart)
{
    OpenPositions({Penny});
    const double plainPrice = Factory().SinglePrice();
    EXPECT_EQ(CountShown("Manager01/Add"), 4);

    // Hiring closes the picker by itself, and Penny's skill raises the price by a tenth.
    Hire(2, 1);
    EXPECT_FALSE(WindowMgr::IsOpen<ManagersWindow>());
    EXPECT_EQ(Position(2).At<Image>("ManagerIcon/Icon").sprite->name, "UI/charIcon/saleswoman");
    EXPECT_NEAR(Factory().SinglePrice(), plainPrice * 1.1, 1e-4);

    game.Restart();
    game.Run(1);
    CloseWindows();
    EXPECT_NEAR(Factory().SinglePrice(), plainPrice * 1.1, 1e-4);

    // Reset frees the position that the card holds, whichever one the picker was opened for.
    TapAndSettle("BtnManagers/bg");
    TapOn(Position(1));
    EXPECT_EQ(Text(Row(1), "Btn_Hire/Text"), "Reset");
    TapOn(Row(1).At("Btn_Hire"));
    EXPECT_TRUE(WindowMgr::IsOpen<ManagersWindow>());
    EXPECT_EQ(Text(Row(1), "Btn_Hire/Text"), "Hire");
    EXPECT_EQ(CountShown("Manager01/Add"), 4);
    EXPECT_EQ(Factory().SinglePrice(), plainPrice);
}

TEST_F(ManagerWindows, HiringIntoAHeldPositionReplacesItsCardAndItsSkills)
{
    OpenPositions({Penny, Captain});
    Hire(1, 1);
    EXPECT_EQ(CountShown("Manager01/Skills/Skill"), 2);
    // With both cards owned, row 1 is the Captain and row 2 is Penny, so this puts Penny where the
    // Captain works. The count of skill icons falls from 2 to 1 as his go with him.
    Hire(1, 2);
    EXPECT_EQ(Card(Captain).GetAssignID(), 0);
    EXPECT_EQ(Card(Penny).GetAssignID(), 1);
    EXPECT_EQ(CountShown("Manager01/Skills/Skill"), 1);
}

TEST_F(ManagerWindows, ThePickerDescribesEveryCardAndHiresOnlyOwnedOnes)
{
    OpenPositions({Rudy}, 2);
    TapOn(Position(1));
    // Rudy's truck skill is worded for the factory being played, here the second one.
    EXPECT_EQ(Text(Row(1), "Skills/txtDesc"), "Every garbage ship goes faster");
    EXPECT_FALSE(Row(1).At("mask").IsShown());

    // Scrolls to the end of the list, since row 24 is asked for next, and waits for the list to
    // come to rest.
    game.Wheel(MidScreen, -100);
    game.Run(2);
    const SceneObject& last = Row(24);
    EXPECT_EQ(Text(last, "Name"), "Bo Hoist");
    EXPECT_EQ(Text(last, "Skills/txtCur"), "15%");
    EXPECT_EQ(Text(last, "Skills/txtNext"), "15.5%");
    EXPECT_TRUE(last.At("mask").IsShown());
    EXPECT_FALSE(last.At("ManagerIcon/magnifier").IsShown());
    // The button of a card that is not owned does nothing: the picker stays open and all four
    // positions stay free.
    TapOn(last.At("Btn_Hire"));
    EXPECT_TRUE(WindowMgr::IsOpen<ManagersWindow>());
    EXPECT_EQ(CountShown("Manager01/Add"), 4);

    TapAndSettle("Getmanager/Btn");
    EXPECT_THAT(WindowMgr::OpenList(), ElementsAre("BattleWindow", "ShopWindow"));
}

TEST_F(ManagerWindows, PositionsAreBoughtUntilThereIsOneForEachCard)
{
    OpenPositions({Penny});
    // Sets the balance to exactly 49 whatever it was before, one short of the first price.
    CurrencyMgr::Instance().AddDiamond(49 - Diamonds());
    TapAndSettle("Btn_unlock");
    EXPECT_EQ(TextAt("Win_MsgTipWindow/imgBG/txtTitle"), "Not much diamonds");
    EXPECT_EQ(Require("Btn_unlock").Require<Image>().colour, Colour::Hex(0xC8C8C8));

    // The fiftieth diamond recolours the button in the window that is already open.
    CurrencyMgr::Instance().AddDiamond(1);
    EXPECT_EQ(Require("Btn_unlock").Require<Image>().colour, Colour::Hex(0x00E584));
    TapAndSettle("Btn_unlock");
    EXPECT_EQ(Diamonds(), 0);
    EXPECT_EQ(CountShown("Manager01/Add"), 5);
    EXPECT_EQ(TextAt("Btn_unlock/Text"), "70");

    CurrencyMgr::Instance().AddDiamond(100'000);
    // Four positions were there and one was bought, so 19 more taps, for 5 to 23, make 24.
    for (int bought = 5; bought < 24; ++bought)
        TapAndSettle("Btn_unlock"); // the list follows the button down
    EXPECT_EQ(CountShown("list/Extra"), 0);
    Hire(24, 1);
    game.Restart();
    EXPECT_EQ(World().GetPos(24).Card(), &Card(Penny));
}

TEST_F(ManagerWindows, TheMagnifierShowsACardAsItStands)
{
    OpenPositions({Penny});
    // Far more pieces than all levels take, so the card stands at its top level with an empty bar
    // and no count.
    Card(Penny).AddPiece(100'000);
    TapOn(Position(1));
    TapOn(Row(1).At("ManagerIcon/magnifier"));
    EXPECT_EQ(TextAt("Title/txtName"), "Penny Marlow");
    EXPECT_EQ(TextAt("levelbg/txtLevel"), "Lv30");
    EXPECT_EQ(TextAt("Level/txtCount"), "Max");
    EXPECT_EQ(Require("Level/slider").Require<Image>().Fill(), 0);
    TapAndSettle("Btn_great");
    EXPECT_EQ(WindowMgr::OpenList().back(), "ManagersWindow");
}

TEST_F(ManagerWindows, ANewCardCountsUpThroughItsLevelsBeforeItShowsItsPieces)
{
    StartPlaying();
    // Levels 1, 2 and 3 take 1, 2 and 3 pieces; the last 2 stay over towards the next level, which
    // takes 5. Hence "2/5" and a bar at 0.4.
    Card(Penny).AddPiece(1 + 2 + 3 + 2);
    ManagerShowWindow::OpenWindow(Card(Penny), 0);

    std::vector<std::string> levels;
    // Polled while the game runs, this notes the level text whenever it differs from the last one
    // noted, and ends the wait once the piece count shows. The check for an empty list comes first
    // because back() needs an element.
    const auto counted = [&levels] {
        if (std::string level = TextAt("levelbg/txtLevel"); levels.empty() || level != levels.back())
            levels.push_back(std::move(level));
        return CountShown("Level/txtCount") > 0;
    };
    EXPECT_TRUE(game.RunUntil(counted, 1));
    EXPECT_THAT(levels, ElementsAre("Lv0", "Lv 1", "Lv 2", "Lv 3"));
    // The bar gets a little longer to reach its place after the count appears.
    game.Run(0.25);
    EXPECT_EQ(TextAt("Level/txtCount"), "2/5");
    EXPECT_FLOAT_EQ(Require("Level/slider").Require<Image>().Fill(), 0.4f);
}

} // namespace
} // namespace tide
