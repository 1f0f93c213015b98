/*
 * Buys upgrades by tapping the rows of the upgrade sheet, and compares the levels, the purse and
 * the text, stars and pictures shown. The fixture starts a game and opens the sheet by pointing
 * the camera at an area and tapping it. Its row helpers go through the open sheet's own list, so
 * the sheet must be up and the row in view before they are called. Levels are raised and cash is
 * set directly first, so that a purchase has one known outcome.
 */
#include "engine/core/Screen.h"
#include "engine/scene/Camera.h"
#include "engine/services/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "screens/upgrades/AutoAreaUpgradeWindow.h"
#include "support/GameTest.h"

namespace tide {
namespace {

using enum LVProfitType;

class UpgradeWindowTest : public GameTest {
protected:
    UpgradeWindowTest()
    {
        Preferences::SetInt("HasRate", 1); // or a new floor brings up the rating prompt
        StartPlaying();
    }

    void TapArea(std::string_view path)
    {
        const Vec3 place = playtest::Require(path).Position();
        game.Look(place.x, place.z, 60);
        TapAndSettle(path);
    }
    static SceneObject& Row(int id, std::string_view child)
    {
        // The list gives no cell for a row that is out of view, so a test must scroll a far row in
        // before it reads or taps it.
        const SceneObject* cell = AutoAreaUpgradeWindow::Instance().upgreadePanal->Cell(id);
        if (!cell)
            Fail("Row {} is out of view", id);
        return cell->At(child);
    }
    static const std::string& RowText(int id, std::string_view child) { return Row(id, child).Require<Label>().Text(); }
    static bool CanBuy(int id) { return Row(id, "Btn_upgrade").Require<Button>().interactable; }
    static int Stars(int id)
    {
        // A star counts as lit when its inner "Star (1)" is shown, so a row at level 4 of 5 gives
        // 4 although its other star is there too.
        const auto isLit = [](const SceneObject* star) { return star->At("Star (1)").IsShown(); };
        return static_cast<int>(std::ranges::count_if(Row(id, "StarRoot").Children(), isLit));
    }
    void Buy(int id) { game.TapAt(playtest::MiddleOf(Row(id, "Btn_upgrade"))); }
    // Replaces what the purse holds instead of adding to it, so earlier earnings do not disturb a
    // comparison of cash.
    static void SetCash(double cash) { CurrencyMgr::Instance().GetInfo(1)->SetGold(cash); }
};

TEST_F(UpgradeWindowTest, EveryLevelOfEveryAreaIsBoughtOneATap)
{
    Raise(LiftUnlock, 1);
    const FactoryLvInfo& levels = Factory().factoryLvInfo;
    const std::pair<std::string_view, const FactoryLvInfo::Group&> areas[] = {
        {"floor/Pier", levels.Group_Collect},
        {"floor/office", levels.Group_Income},
        {"floor/AutoFocus", levels.Group_Auto},
        {"Dummy010/house", levels.Group_Machine},
    };
    for (const auto& [area, group] : areas) {
        SCOPED_TRACE(area);
        // Rows are numbered from 1 in the order of the group, so that order has to match the
        // sheet's. The number moves on only in the check of the row's text below, after its last
        // use for that level.
        for (int id = 1; LVInfo * level : group) {
            if (!WindowMgr::IsOpen<AutoAreaUpgradeWindow>()) // it makes way for a new station or vehicle
                TapArea(area);
            // From the fifth row on the list has to be scrolled. The drag covers 400 units, and
            // the second that follows lets the list come to rest before the button's place is
            // looked up.
            if (id == 5) {
                game.Drag({300, 1250}, {300, 850});
                game.Run(1);
            }
            const int before = level->Lv();
            // Filled up again before each purchase, so no price depends on the ones paid before.
            // Level and cost are both read ahead of the tap, because the purchase moves the level
            // on and with it the cost.
            SetCash(100'000);
            const double cost = level->GetCost();
            Buy(id);
            EXPECT_EQ(level->Lv(), before + 1);
            EXPECT_NEAR(Cash(), 100'000 - cost, 0.5);
            EXPECT_EQ(RowText(id++, "txtLv"), fmt::format("LV:{}/{}", before + 1, level->GetMaxLv()));
            game.Run(0.5);
        }
        // The last purchase of an area may have put the sheet away already, and then there is no
        // close button to tap.
        if (WindowMgr::IsOpen<AutoAreaUpgradeWindow>())
            TapAndSettle("Btn_closed");
        EXPECT_FALSE(WindowMgr::IsOpen<AutoAreaUpgradeWindow>());
    }
    // Shows that the purchases made these objects at all; without it, the count of zero two
    // seconds later would also pass if none had ever appeared.
    EXPECT_GT(playtest::Find("Over_Defaul(Clone)").size(), 0u);
    game.Run(2);
    EXPECT_EQ(CountShown("Over_Defaul(Clone)"), 0);
}

TEST_F(UpgradeWindowTest, RowsFollowThePurseAndStopAtTheMaximum)
{
    constexpr int WorkerRow = 1, FloorRow = 4;
    Raise(WorkerDealSpeed, 3);
    Raise(UnlockFloor, 4);
    // Rounded up so that one less is too little even for a fractional price: for 10.4 this gives
    // 11, where 10 falls short and 11 is enough.
    const double cost = std::ceil(Factory().Level(UnlockFloor).GetCost());
    SetCash(cost - 1);
    TapArea("Dummy010/house");
    EXPECT_FALSE(CanBuy(FloorRow));
    EXPECT_EQ(Stars(FloorRow), 4);

    SetCash(cost);
    Buy(FloorRow);
    game.Run(2);
    // With this much cash, only the maximum can stop the next tap: the floor went from 4 to 5 with
    // the purchase above and has to stay there.
    SetCash(1e9);
    TapArea("Dummy010/house");
    Buy(FloorRow);
    EXPECT_EQ(Factory().Lv(UnlockFloor), 5);
    EXPECT_EQ(RowText(FloorRow, "Btn_upgrade/gold"), "Max");
    EXPECT_EQ(Stars(FloorRow), 5);
    EXPECT_FALSE(CanBuy(FloorRow));

    // Taken once and looked at on both sides of the purchase, so the row must change the picture
    // of this same image when the level goes from 3 to 4.
    const Image& icon = Row(WorkerRow, "Icon").Require<Image>();
    EXPECT_EQ(icon.sprite, Sprite::Find("UI/upgrade_word01/icon_worker_w01"));
    Buy(WorkerRow);
    EXPECT_EQ(icon.sprite, Sprite::Find("UI/upgrade_word01/icon_waterM_JXB_w01"));
}

TEST_F(UpgradeWindowTest, TheCameraHoldsTheAreaOrTheNewArmAboveTheSheet)
{
    // Where the ground below the object appears, as fractions of the screen, so that the expected
    // places hold for any resolution: (375, 667) on a screen of 750 by 1334 is (0.5, 0.5).
    const auto shareOfScreen = [](const SceneObject& object) {
        Vec3 ground = object.Position();
        ground.y = 0;
        return Vec2(Camera::Main()->WorldToScreen(ground)) / Vec2(Screen::Width(), Screen::Height());
    };
    Raise(WorkerDealSpeed, 3);
    SetCash(1e6);
    TapArea("Dummy010/house");
    // Tries to pull the view away while the sheet is open; a second and a half later the area has
    // to be in its place again.
    game.Drag({200, 450}, {600, 600});
    game.Run(1.5);
    // Held at (0.5, 0.65) the second floor's sign would stand under the column of speed-ups, which shows above the
    // sheet; the nearest place clear of it is up and to the right.
    EXPECT_LT(glm::distance(shareOfScreen(playtest::Require("Dummy010/house")), Vec2(0.575f, 0.708f)), 0.01f);
    EXPECT_THAT(SignsUnderBars(), testing::IsEmpty());

    Buy(1);
    game.Run(1.5);
    // The purchase turns the sheet's focus from the area to the new arm. The handle is tested
    // before use, as there may be nothing in focus.
    const Handle<SceneObject> worker = AutoAreaUpgradeWindow::Instance().focus;
    ASSERT_TRUE(worker);
    // The same for the arm held at (0.5, 0.6): the nearest clear place is to the left.
    EXPECT_LT(glm::distance(shareOfScreen(*worker), Vec2(0.342f, 0.578f)), 0.01f);
    EXPECT_THAT(SignsUnderBars(), testing::IsEmpty());
}

} // namespace
} // namespace tide
