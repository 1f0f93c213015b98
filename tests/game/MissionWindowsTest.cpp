/*
 * Plays the missions through both places that offer them, the panel on the main screen and the
 * mission window, and checks that rewards are paid once, that restarts lose none, and where each
 * Go button leads. Tests meet the goals through the fixture's helpers or by raising levels, tap
 * the buttons, and compare diamonds before and after. A mission here pays 3 diamonds, and a
 * finished group 10, or 20 by the ad button. As group rewards fly to their counter, a test either
 * waits for the landing or restarts on purpose during the flight.
 */
#include "engine/core/Screen.h"
#include "engine/scene/Camera.h"
#include "engine/services/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRect.h"
#include "screens/missions/FreeDiamondsWindow.h"
#include "screens/missions/MissionMgr.h"
#include "screens/missions/MissionWindow.h"
#include "screens/shop/ShopWindow.h"
#include "support/GameTest.h"
#include "views/scene/FactoryViewMgr.h"

namespace tide {
namespace {

constexpr std::string_view Finger = "Mission/bg/Click/Finger";
constexpr double FlightTime = 3; // seconds within which flying diamonds have landed

// Slots count from 0, here and in the window's rows.
std::string PanelRow(int slot, std::string_view child)
{
    return fmt::format("panel/Mission {}/{}", slot, child);
}

std::string WindowRow(int slot, std::string_view child)
{
    return fmt::format("Content/Mission {}/{}", slot, child);
}

class MissionWindowsTest : public GameTest {
protected:
    static MissionMgr& Missions() { return MissionMgr::Instance(); }

    /// The name of the row whose button is under the fingertip.
    static std::string RowUnderFinger()
    {
        // A hidden finger is a valid state and gives "none"; "no button" means that it points at
        // nothing that takes a tap.
        const SceneObject* finger = playtest::FindOnScreen(Finger);
        if (!finger)
            return "none";
        // FlipY turns the point round vertically, as ControlAt counts y from the other edge than
        // the tap coordinates do.
        const SceneObject* button = Ui::ControlAt(playtest::FlipY(playtest::MiddleOf(*finger)));
        return button ? button->Parent()->Name() : "no button";
    }

    // Leaves a whole group collected, so the offer of the group's reward follows.
    void CollectInPanel()
    {
        MeetMissions();
        for (int slot = 0; slot < MissionGroup::SlotCount; ++slot)
            TapAndSettle(PanelRow(slot, "btn"));
    }
};

TEST_F(MissionWindowsTest, TheFingerLeadsFromTheFirstGoToTheFirstReward)
{
    StartPlaying();
    EXPECT_EQ(TextAt(PanelRow(0, "tittle/Text")), "Own 2 Trucks");
    EXPECT_EQ(RowUnderFinger(), "Mission 0");
    // Meets the mission in row 1 while row 0 is still open: a reward to collect draws the finger
    // away from a Go.
    Raise(LVProfitType::PackCarCap, 2);
    EXPECT_EQ(RowUnderFinger(), "Mission 1");
    TapAndSettle(Finger);
    EXPECT_EQ(Diamonds(), 3);
    EXPECT_EQ(CountShown(PanelRow(1, "Finished")), 1);
    EXPECT_EQ(TextAt("bg/txtFill"), "Complete all <color=#FFFF00> 1/3</color>");
    EXPECT_EQ(RowUnderFinger(), "none");

    // The finger is back after a restart. With no reward waiting, a tap on it acts as a Go and
    // opens the upgrade window, and then it goes away again.
    game.Restart();
    CloseWindows();
    TapAndSettle(Finger);
    EXPECT_TRUE(WindowMgr::IsOpen("AutoAreaUpgradeWindow"));
    EXPECT_EQ(RowUnderFinger(), "none");
}

TEST_F(MissionWindowsTest, TheGroupsProgressRunsClearOfItsTitle)
{
    StartPlaying();
    Raise(LVProfitType::PackCarCap, 2);
    TapAndSettle(PanelRow(1, "btn"));

    // Both in the space of the bar that holds them.
    const auto boxOf = [](const SceneObject& object) {
        // Shifting an object's own box by its local position gives the box in its parent's space,
        // where the two siblings can be compared.
        return object.Require<UiRect>().LocalBox().Moved(Vec2(object.LocalPosition()));
    };
    const SceneObject& bar = playtest::Require("Mission/bg/total/bg");
    Image& fill = bar.At<Image>("slider");
    Label& title = bar.At<Label>("txtFill");
    const Vec2 align = title.Style().align, block = title.Arranged().size;
    // The text is smaller than its label, so its block is placed by the alignment: the same
    // relative point of block and label coincide. With a block 100 wide and align.x = 1, the
    // centre lies 100 * 0.5 = 50 left of the label's right edge.
    const Box text = Box::Around(Vec2(0), block).Moved(boxOf(title.Object()).PointAt(align) - block * (align - 0.5f));

    EXPECT_EQ(title.Text(), "Complete all <color=#FFFF00> 1/3</color>");
    EXPECT_FLOAT_EQ(fill.Fill(), 1.f / 3);
    EXPECT_TRUE(boxOf(fill.Object()).Overlap(text).IsEmpty());
}

TEST_F(MissionWindowsTest, ThePanelPaysTwoGroupsThroughTheFreeDiamondsWindowAndRetires)
{
    StartPlaying();
    CollectInPanel();
    EXPECT_EQ(Diamonds(), 9);
    game.Restart(); // the offer comes back
    // The taps below need this window, so the test stops here if it is missing.
    ASSERT_TRUE(WindowMgr::IsOpen<FreeDiamondsWindow>());
    TapAndSettle("Win_SignWindow/Root/bg/Btn_closed");
    // Closing the offer still pays the plain 10 on top of the 9 for three missions.
    TapAndSettle("Win_FreeDiamondsWindow/Root/bg/Btn_closed");
    game.Run(FlightTime);
    EXPECT_EQ(Diamonds(), 9 + 10);
    EXPECT_EQ(TextAt(PanelRow(0, "tittle/Text")), "Floor storage to Lv 2");

    CollectInPanel();
    // Tapped without settling, so that the restart falls into the flight.
    game.Tap("Win_FreeDiamondsWindow/Root/bg/Btn_ADS");
    game.Restart(); // with the diamonds still in the air
    // 19 from the first group, 9 for the second group's missions and 20 by the ad button make 48.
    EXPECT_EQ(Diamonds(), 19 + 9 + 20);
    // After two groups the panel is gone and the achievement button takes its place.
    EXPECT_EQ(CountShown("TopLayout/Mission"), 0);
    EXPECT_EQ(CountShown("BtnAchievement/Achievement"), 1);
}

TEST_F(MissionWindowsTest, TheWindowCollectsEachMissionAndThenTheGroup)
{
    StartPlaying(2);
    EXPECT_EQ(CountShown("TopLayout/Mission"), 0);
    TapAndSettle("Achievement");
    // Two rounds, one for each way to take the group's reward; the second also shows that a new
    // group follows the first.
    for (const auto& [button, groupReward] : {std::pair("Total/Btn_collect", 10), std::pair("Total/Btn_ADS", 20)}) {
        EXPECT_EQ(TextAt(WindowRow(0, "Btn_collect/Text")), "GO");
        MeetMissions();
        for (const MissionInfo& slot : Missions().GetInfoList()) {
            const int row = slot.MissionIndex;
            // The group's button stays hidden until the last of the missions is collected.
            EXPECT_EQ(CountShown(button), 0);
            EXPECT_EQ(TextAt(WindowRow(row, "Btn_collect/Text")), "Collect");
            const double before = Diamonds();
            // The first of the two taps does not wait, so the second hits a row that was just
            // collected and must pay nothing more.
            game.Tap(WindowRow(row, "Btn_collect"));
            TapAndSettle(WindowRow(row, "Btn_collect"));
            EXPECT_EQ(Diamonds(), before + slot.Reward());
            EXPECT_EQ(CountShown(WindowRow(row, "mask")), 1);
        }
        const double before = Diamonds();
        TapAndSettle(button);
        game.Run(FlightTime);
        EXPECT_EQ(Diamonds(), before + groupReward);
        // The asterisk counts over all rows: a new group leaves none of them masked.
        EXPECT_EQ(CountShown("Content/Mission */mask"), 0);
        EXPECT_EQ(TextAt(WindowRow(2, "top/Text")), Missions().GetMissionInfo(2)->GetText());
    }
}

TEST_F(MissionWindowsTest, AGroupOfferedByBothWindowsIsPaidOnce)
{
    StartPlaying();
    CollectInPanel();
    // The panel's offer of the group's reward is already out when the mission window opens and
    // offers the same reward again.
    WindowMgr::OpenWindow<MissionWindow>();
    game.Run(0.5);
    TapAndSettle("Total/Btn_collect");
    TapAndSettle("Win_MissionWindow/Root/bg/Btn_closed");
    // Declining would pay the plain reward if the group were still unpaid. The total of 19 instead
    // of 29 shows that it pays nothing here.
    TapAndSettle("Btn_txtNoThanks");
    game.Run(FlightTime);
    EXPECT_EQ(Diamonds(), 9 + 10);
    EXPECT_FALSE(WindowMgr::IsOpen<FreeDiamondsWindow>());
}

TEST_F(MissionWindowsTest, EveryGoLeadsToWhereItsMissionIsWorkedOn)
{
    Preferences::SetInt("MissionGuide", 0);
    StartPlaying();
    const FactoryView& scene = FactoryViewMgr::Instance().RequireCurrent();
    // Names where a Go has led. Open windows are looked at first, and the camera's position counts
    // only when neither of them is open; an empty string means nowhere in particular.
    const auto whereWeAre = [&]() -> std::string {
        // Off the middle no further than it takes for the signs to clear the main screen's bars: 81 px for the
        // forklift and 44 px for the crane, on this screen 1334 px tall.
        const auto isCentred = [](Vec3 point) {
            // About 100 px of 1334, which leaves some room above the 81 px of the forklift.
            constexpr float OffMiddle = 0.075f; // of the screen's height
            return glm::distance(Vec2(Camera::Main()->WorldToScreen(point)), Screen::Size() / 2.f) <
                   Screen::Height() * OffMiddle;
        };
        if (WindowMgr::IsOpen("AutoAreaUpgradeWindow"))
            return TextAt("bg/Upgrade/Text");
        if (WindowMgr::IsOpen("ShopWindow")) {
            const ScrollView& pages = ShopWindow::Instance().Object().At<ScrollView>("Root/Scroll");
            // The chests are at the start of the scroll range and the time warps towards its end,
            // so the half that the offset lies in tells them apart.
            return pages.Offset() > pages.MaxOffset() / 2 ? "time warps" : "chests";
        }
        if (isCentred(scene.productCarViewCTR.ProductCarViews.First()->ItemGo->Position()))
            return "forklift";
        return isCentred(scene.orderLeftView->CranePosition()) ? "crane" : "";
    };

    using enum MissionType;
    // The names are those that whereWeAre returns; for the upgrade window they are its title.
    // Missions about cash or playing time have no place to go to.
    const std::pair<std::string, std::vector<MissionType>> places[] = {
        {"forklift", {ClickAcc}},
        {"crane", {CompleteOrder}},
        {"Factory", {ForkliftCapacity, MachineCapacity, ForkliftCount}},
        {"Port", {ExcavatorCapacity, ExcavatorSpeed, TruckCount, ExcavatorCount}},
        {"Office", {ProductPrice, TruckSpeed, ForkliftSpeed}},
        {"time warps", {UseTimeAcc}},
        {"chests", {UpgradeManager, NewManager, OpenChest}},
        {"", {EarnCash, SpendCash, PlayTime}}};
    for (const auto& [place, types] : places) {
        for (const MissionType type : types) {
            // Puts the wanted type into the first slot, so that row 0 of the window offers it.
            Missions().GetMissionInfo(0)->SetRandomMission(type, 1000, 3);
            TapAndSettle("Achievement");
            TapAndSettle(WindowRow(0, "Btn_collect"));
            EXPECT_FALSE(WindowMgr::IsOpen<MissionWindow>());
            EXPECT_EQ(whereWeAre(), place) << EnumName(type);
            // Otherwise the next round would find this round's window still open and report that
            // place.
            CloseWindows();
        }
    }
}

} // namespace
} // namespace tide
