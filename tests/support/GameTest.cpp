/*
 * Plays the game through its harness and measures where the signs of the scene land on the screen.
 * A test calls StartPlaying first, which unlocks factories up to the one asked for and clears the
 * windows away; the raising and mission helpers then work on the running managers. The checks on
 * signs share one list of those that show, and compare their boxes with the bars or with the
 * screen, returning a line of text for each fault so that an empty list is a pass.
 */
#include "support/GameTest.h"

#include "engine/core/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/services/Preferences.h"
#include "engine/ui/Label.h"
#include "engine/ui/Ui.h"
#include "framework/bus/ReportMission.h"
#include "framework/windows/WindowMgr.h"
#include "screens/missions/MissionMgr.h"
#include "simulation/factory/FactoryUnlockMgr.h"
#include "views/camera/ClearFraming.h"

namespace tide {

void GameTest::StartPlaying(int factoryID)
{
    // Stored before the start, so that the game finds the guide done when it begins.
    Preferences::SetInt("HasGuide", 1);
    game.Start();
    // Factories are unlocked one after another, with the price added under the number of the one
    // before: for factory 3, the price goes to 1 and then to 2.
    for (int id = 2; id <= factoryID; ++id) {
        CurrencyMgr::Instance().AddCoin(FactoryUnlockMgr::UnlockPrice, id - 1);
        FactoryUnlockMgr::Instance().UnlockFactory(id);
    }
    if (factoryID != FactoryMgr::Instance().CurFactoryID() && factoryID != 1) {
        FactoryMgr::Instance().Switch(factoryID);
        game.Run(3);
    }
    CloseWindows();
}

void GameTest::CloseWindows()
{
    // A copy of the list, as closing a window changes which ones are open.
    const std::vector<std::string> open = WindowMgr::OpenList();
    for (const std::string& name : open) {
        if (name != "BattleWindow")
            WindowMgr::CloseWindow(name);
    }
    game.Run(0.5);
}

void GameTest::Raise(LVProfitType type, int level, FactoryInfo& factory)
{
    // Ends only when the level is reached, so `level` must not be above the type's maximum. A type
    // already there is left alone.
    while (factory.Lv(type) < level)
        factory.Level(type).Upgrade(true);
}

void GameTest::UpgradeFully(FactoryInfo& factory)
{
    // Goes through the types by number, from 0 to WorkerDealSpeed; a type added after that one
    // would be left out.
    for (int index = 0; index <= static_cast<int>(LVProfitType::WorkerDealSpeed); ++index) {
        const auto type = static_cast<LVProfitType>(index);
        Raise(type, factory.Level(type).refLv.Max, factory);
    }
}

void GameTest::MeetMissions()
{
    for (const MissionInfo& slot : MissionMgr::Instance().GetInfoList())
        ReportMission(slot.Type(), slot.TargetValue());
}

int GameTest::CountShown(std::string_view path)
{
    return static_cast<int>(std::ranges::count_if(playtest::Find(path), &SceneObject::IsShown));
}

std::string GameTest::TextAt(std::string_view path)
{
    return playtest::Require(path).Require<Label>().Text();
}

namespace {

/// The pixels that a box is drawn on: those whose middles it covers. A sign that comes to rest at the edge can end a
/// fraction of a pixel over it, and shows nothing there.
Box Drawn(const Box& box)
{
    // A box from -0.4 to 100.4 is drawn from 0 to 100: it covers neither the middle of the pixel
    // before 0 nor that of the one that starts at 100.
    return {glm::round(box.min), glm::round(box.max)};
}

/// The signs standing in the scene that show some pixel on the screen, with their boxes.
std::vector<std::pair<const SceneObject*, Box>> SignsOnTheScreen()
{
    const Box screen{Vec2(0), Screen::Size()};
    std::vector<std::pair<const SceneObject*, Box>> shown;
    for (const SceneObject* sign : playtest::Require("Unlock_UIs(Clone)").Children()) {
        // Rounding decides only whether a sign shows; the box is passed on unrounded.
        if (const std::optional<Box> box = ShownScreenBox(*sign); box && !Drawn(*box).Overlap(screen).IsEmpty())
            shown.emplace_back(sign, *box);
    }
    return shown;
}

} // namespace

std::vector<std::string> GameTest::SignsUnderBars()
{
    // Powers of two, so that a bar in a corner can name two edges.
    enum Edge { Left = 1, Right = 2, Bottom = 4, Top = 8 };
    // Each bar with the edges of the screen that it stands against: the strip between them belongs to the bar.
    static constexpr std::pair<std::string_view, int> bars[] = {{"Top/Btn_map", Top | Left},
                                                                {"Top/TopPanel", Top},
                                                                {"Top/Btn_settings", Top | Right},
                                                                {"Top/TopLayout/AD_Up", Right},
                                                                {"Top/TopLayout/Mission/bg", Left},
                                                                {"Bottom/LeftBottom/Order", Left},
                                                                {"Bottom/LeftBottom/Btns", Bottom | Left},
                                                                {"Bottom/btnDoubleRV", Bottom},
                                                                {"Bottom/RightBottom/BtnManagers/bg", Bottom | Right},
                                                                {"Bottom/RightBottom/BtnChest/bg", Right},
                                                                {"Bottom/LeftBottom/Order/Image", Left}};
    const Box screen{Vec2(0), Screen::Size()};
    std::vector<std::pair<std::string_view, Box>> covered;
    for (const auto& [bar, edges] : bars) {
        const SceneObject& object = playtest::Require(fmt::format("Win_BattleWindow/Root/{}", bar));
        const bool orderTimer = bar.ends_with("Image"); // shown once an order is accepted
        // A hidden bar covers nothing, except for the order timer: its place is kept free as long
        // as its parent shows.
        if (!object.IsShown() && !(orderTimer && object.Parent()->IsShown()))
            continue;
        Box box = Ui::ScreenBox(object).value();
        if (edges & Left)
            box.min.x = screen.min.x;
        if (edges & Right)
            box.max.x = screen.max.x;
        if (edges & Bottom)
            box.min.y = screen.min.y;
        if (edges & Top)
            box.max.y = screen.max.y;
        if (bar.ends_with("AD_Up")) {
            // The column grows as offers and boosts come: at its fullest it holds five tiles of 90 units, 20 apart.
            const Box tile = Ui::ScreenBox(object.At("Content/TruckUp")).value();
            // Five tiles and four gaps are 530 units, and a tile's height over 90 gives the pixels
            // in a unit. With a tile of 45 pixels the column reaches 265 pixels down from its top.
            // The smaller minimum is kept, so a column that is already longer does not shrink.
            box.min.y = std::min(box.min.y, box.max.y - tile.Size().y * (5 * 90 + 4 * 20) / 90);
        }
        covered.emplace_back(bar, box);
    }
    std::vector<std::string> hidden;
    for (const auto& [sign, box] : SignsOnTheScreen()) {
        for (const auto& [bar, barBox] : covered) {
            // A sign under two bars is listed twice, once with each.
            if (!box.Overlap(barBox).IsEmpty())
                hidden.push_back(fmt::format("{} under {}", sign->Name(), bar));
        }
    }
    return hidden;
}

std::vector<std::string> GameTest::SignsCutByTheEdges()
{
    const Box screen{Vec2(0), Screen::Size()};
    std::vector<std::string> cut;
    for (const auto& [sign, box] : SignsOnTheScreen()) {
        // Cutting a box to the screen leaves it unchanged only if it lies wholly inside.
        if (Drawn(box).Overlap(screen) != Drawn(box))
            cut.push_back(fmt::format("{} cut by the edge", sign->Name()));
    }
    return cut;
}

std::optional<Box> GameTest::SignOnScreen(std::string_view name)
{
    // The first shown sign with that beginning decides, so a prefix shared by several signs gives
    // the box of the earliest child.
    for (const SceneObject* sign : playtest::Require("Unlock_UIs(Clone)").Children()) {
        if (sign->Name().starts_with(name) && sign->IsShown())
            return ShownScreenBox(*sign);
    }
    return std::nullopt;
}

void GameTest::TapAndSettle(std::string_view path)
{
    game.Tap(path);
    // Half a second for the window's movement to end, so that what is read next is not caught
    // halfway.
    game.Run(0.5);
}

} // namespace tide
