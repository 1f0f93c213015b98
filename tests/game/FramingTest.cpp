#include "engine/core/Screen.h"
#include "engine/scene/Camera.h"
#include "engine/services/Preferences.h"
#include "engine/ui/Ui.h"
#include "screens/missions/MissionMgr.h"
#include "screens/upgrades/AutoAreaUpgradeWindow.h"
#include "support/GameTest.h"
#include "views/camera/CameraCTR.h"

namespace tide {
namespace {

using testing::IsEmpty;

struct Framing {
    glm::ivec2 screen;
    int world;
};

void PrintTo(const Framing& framing, std::ostream* out)
{
    *out << framing.screen.x << 'x' << framing.screen.y << " in world " << framing.world;
}

/// Wherever the game frames a station, the signs in the scene stand clear of the main screen's bars, each whole on the
/// screen or wholly off it.
class FramingTest : public GameTest, public testing::WithParamInterface<Framing> {
protected:
    /// A player who comes back to that world, with the three worlds open.
    FramingTest()
    {
        Screen::Resize(GetParam().screen.x, GetParam().screen.y);
        Preferences::SetString("UnlockFactorySaveKey", R"({"target":[1,2,3]})");
        Preferences::SetInt(FactoryMgr::CURRENT_FACTORY_ID_KEY, GetParam().world);
        Preferences::SetInt("SignInDay", 7);
        StartPlaying(GetParam().world);
        game.Run(1);
    }

    /// The signs that stand under a bar or are cut by an edge of the screen.
    static std::vector<std::string> SignsOutOfPlace()
    {
        std::vector<std::string> faults = SignsUnderBars();
        std::ranges::move(SignsCutByTheEdges(), std::back_inserter(faults));
        return faults;
    }

    /// Comes back to the world with a few floors, forklifts and trucks, and the first collector alone.
    void ReturnToAPartlyBuiltWorld()
    {
        using enum LVProfitType;
        for (const auto& [type, level] : {std::pair{UnlockFloor, 3}, {PackCarNum, 5}, {TranslatorNum, 2}})
            Raise(type, level);
        game.Quit();
        game.Reset(); // which opens the screen at the harness's size
        Screen::Resize(GetParam().screen.x, GetParam().screen.y);
        game.Start();
        game.Run(1);
    }

    /// Brings the sign that begins so to the middle of the screen at the zoom of the moment, as a player's drag would,
    /// buys the level from it, and waits for the camera to come to rest.
    void BuyFromSign(LVProfitType level, std::string_view sign)
    {
        CloseWindows(); // what the last purchase brought up
        const int before = Factory().Lv(level);
        CurrencyMgr::Instance().AddCoin(std::ceil(Factory().Level(level).GetCost()));
        const SceneObject& object = playtest::Require(fmt::format("{}/No_bld/Canvas/lock_money/btn", sign));
        const Camera& camera = *Camera::Main();
        const Vec3 forward = camera.Object().Forward();
        const Vec3 ground = object.Position() - forward * (object.Position().y / forward.y);
        game.Look(ground.x, ground.z, camera.size);
        game.TapAt(playtest::MiddleOf(object));
        game.Run(1.5);
        ASSERT_EQ(Factory().Lv(level), before + 1) << sign << " sold nothing";
    }

    /// The sign that begins so stands whole on the screen.
    static void ExpectInView(std::string_view sign)
    {
        const std::optional<Box> box = SignOnScreen(sign);
        ASSERT_TRUE(box) << sign << " is not shown";
        EXPECT_EQ(box->Overlap({Vec2(0), Screen::Size()}), *box) << sign << " is not wholly on the screen";
    }
};

TEST_P(FramingTest, TheFirstViewKeepsEverySignInPlace)
{
    EXPECT_THAT(SignsOutOfPlace(), IsEmpty());
}

TEST_P(FramingTest, EveryStartShowsItsFirstViewWhereItComesToRest)
{
    ReturnToAPartlyBuiltWorld(); // which has run a second since the start
    const Vec3 first = Camera::Main()->Object().Position();
    game.Quit();
    game.Reset();
    Screen::Resize(GetParam().screen.x, GetParam().screen.y);
    game.Start();
    game.Run(0.1);
    EXPECT_LT(glm::distance(Camera::Main()->Object().Position(), first), 0.01f) << "the first view glides";
    EXPECT_THAT(SignsOutOfPlace(), IsEmpty());
}

TEST_P(FramingTest, ABuySignIsMeasuredByWhatItDrawsAndHoldsStillAsItsButtonPulses)
{
    CurrencyMgr::Instance().AddCoin(1e12); // a button pulses while it can be used
    game.Run(0.25);
    const std::vector<std::string_view> signs = {"FloorUnlockUI_2", "CollectUI_2", "SecondCollectUnlockUI", "PackUI"};
    std::vector<Box> first;
    for (const std::string_view sign : signs)
        first.push_back(SignOnScreen(sign).value());
    for (int step = 0; step < 10; ++step) {
        game.Run(0.1);
        for (std::size_t i = 0; i < signs.size(); ++i) {
            const Box box = SignOnScreen(signs[i]).value();
            EXPECT_LT(glm::distance(box.min, first[i].min) + glm::distance(box.max, first[i].max), 0.01f) << signs[i];
        }
    }
    // The bubble's frame is the widest part that shows.
    const Box bubble = Ui::ScreenBox(playtest::Require("FloorUnlockUI_2/No_bld/Canvas/Bubble")).value();
    EXPECT_NEAR(first[0].Size().x, bubble.Size().x, 0.01f);
}

TEST_P(FramingTest, APartlyBuiltWorldOpensWithEverySignInPlace)
{
    ReturnToAPartlyBuiltWorld();
    EXPECT_THAT(SignsOutOfPlace(), IsEmpty());
}

TEST_P(FramingTest, DevelopedWorldsOpenFromTheMapWithEverySignInPlace)
{
    using enum LVProfitType;
    // The next world with a few of each station, then the one after it with many.
    for (const auto& [step, stations] : {std::pair{1, 3}, {2, 8}}) {
        const int world = (GetParam().world + step - 1) % 3 + 1;
        for (const LVProfitType type :
             {UnlockFloor, PackCarNum, TranslatorNum, GarbageCollectorNum, UnlockOrderSystem, LiftUnlock})
            Raise(type, std::min(stations, Factory(world).Level(type).refLv.Max), Factory(world));
        CloseWindows(); // the rating prompt that so many levels bring
        TapAndSettle("Btn_map");
        game.Wheel(Screen::Size() / 2.f, world == 3 ? -10 : 10); // the list may not show every row at once
        game.Run(1);
        game.Tap(fmt::format("0{}/Btn_go", world));
        game.Run(3);
        ASSERT_EQ(Factory().FactoryID, world);
        EXPECT_THAT(SignsOutOfPlace(), IsEmpty()) << "in world " << world << " with " << stations << " of each station";
    }
}

TEST_P(FramingTest, EachNewStationComesIntoViewWithEverySignClear)
{
    using enum LVProfitType;
    const std::pair<LVProfitType, std::string_view> stations[] = {{PackCarNum, "PackUI"},
                                                                  {GarbageCollectorNum, "CollectUI_"},
                                                                  {UnlockFloor, "FloorUnlockUI_"},
                                                                  {TranslatorNum, "TranslatorUI"}};
    for (const auto& [level, sign] : stations) {
        Raise(level, Factory().Lv(level) + 1);
        game.Run(1.5);
        EXPECT_THAT(SignsOutOfPlace(), IsEmpty()) << "after a new " << sign;
    }
}

TEST_P(FramingTest, APurchaseFromEachSignLeavesEverySignInPlace)
{
    using enum LVProfitType;
    ReturnToAPartlyBuiltWorld();
    const std::pair<LVProfitType, std::string_view> signs[] = {{GarbageCollectorNum, "CollectUI_2"},
                                                               {GarbageCollectorNum, "CollectUI_3"},
                                                               {TranslatorNum, "TranslatorUI"},
                                                               {PackCarNum, "PackUI"}};
    for (const auto& [level, sign] : signs) {
        BuyFromSign(level, sign);
        EXPECT_THAT(SignsOutOfPlace(), IsEmpty()) << "after a purchase from " << sign;
    }

    // The new floors: the fourth's sign stands by the order dock's, the fifth by the column of speed-ups.
    BuyFromSign(UnlockFloor, "FloorUnlockUI_4");
    ExpectInView("FloorUnlockUI_5");
    EXPECT_THAT(SignsOutOfPlace(), IsEmpty()) << "after a purchase from FloorUnlockUI_4";
    BuyFromSign(UnlockFloor, "FloorUnlockUI_5");
    EXPECT_THAT(SignsOutOfPlace(), IsEmpty()) << "after a purchase from FloorUnlockUI_5";
}

TEST_P(FramingTest, TheAutoLiftBoughtFromAViewThatCutsItsSignLeavesEverySignInPlace)
{
    ReturnToAPartlyBuiltWorld();
    CloseWindows();
    const SceneObject& button = playtest::Require("SecondCollectUnlockUI/No_bld/Canvas/lock_money/btn");
    const int before = Factory().Lv(LVProfitType::LiftUnlock);
    CurrencyMgr::Instance().AddCoin(std::ceil(Factory().Level(LVProfitType::LiftUnlock).GetCost()));
    // The sign in the middle, then the view moved until its left edge stands 20 pixels beyond the screen's.
    const Camera& camera = *Camera::Main();
    const auto groundUnder = [&](Vec2 point) { // from the bottom left
        const Vec3 start = camera.ScreenToWorld({point, camera.nearPlane});
        const Vec3 forward = camera.Object().Forward();
        return start - forward * (start.y / forward.y);
    };
    const Vec3 forward = camera.Object().Forward();
    const Vec3 sign = button.Position() - forward * (button.Position().y / forward.y);
    game.Look(sign.x, sign.z, camera.size);
    game.Run(0.1);
    const float halfWidth = SignOnScreen("SecondCollectUnlockUI").value().Size().x / 2;
    const Vec2 middle = Screen::Size() / 2.f;
    const Vec3 view = groundUnder(middle + Vec2(middle.x - halfWidth + 20, 0));
    game.Look(view.x, view.z, camera.size);
    game.Run(0.1);
    ASSERT_THAT(SignsCutByTheEdges(), testing::Contains("SecondCollectUnlockUI cut by the edge"));

    game.TapAt(playtest::MiddleOf(button));
    game.Run(1.5);
    ASSERT_EQ(Factory().Lv(LVProfitType::LiftUnlock), before + 1);
    EXPECT_THAT(SignsOutOfPlace(), IsEmpty());
}

TEST_P(FramingTest, ADragStraightAfterTheSheetClosesComesToRestWhereThePlayerLeftIt)
{
    AutoAreaUpgradeWindow::Open(AutoAreaUpgradeType::Pier);
    game.Run(2.5);
    game.Tap("Win_AutoAreaUpgradeWindow/Root/bg/Btn_closed");
    const Vec2 sea = Screen::Size() * Vec2(0.5f, 0.4f); // from the top left
    game.Drag(sea, sea + Vec2(0, 120));                 // longer than a tap
    const Vec3 left = CameraCTR::Instance().targetPos;
    game.Run(1.5);
    EXPECT_LT(glm::distance(Camera::Main()->Object().Position(), left), 0.01f);
}

TEST_P(FramingTest, MissionsGoToTheForkliftsAndTheDockWithTheirSignsClear)
{
    using enum MissionType;
    for (const auto& [type, sign] : {std::pair{ClickAcc, "PackUI"}, {CompleteOrder, "Order_UI"}}) {
        MissionInfo& mission = *MissionMgr::Instance().GetMissionInfo(0);
        mission.SetRandomMission(type, 1000, 3);
        mission.GotoTarget();
        game.Run(1.5);
        ExpectInView(sign);
        EXPECT_THAT(SignsOutOfPlace(), IsEmpty()) << "at the go-to of " << EnumName(type);
    }
}

TEST_P(FramingTest, TheUpgradeSheetHoldsItsAreaWithTheSignsClearAndLeavesThemInPlace)
{
    using enum AutoAreaUpgradeType;
    constexpr std::pair<AutoAreaUpgradeType, std::string_view> areas[] = {
        {Pier, "the port"}, {Factory, "the factory"}, {Bank, "the office"}, {Auto, "the lift yard"}};
    using enum LVProfitType;
    // A new world, then one with a few of each station and the lift, then one with many.
    const std::vector<std::pair<LVProfitType, int>> worlds[] = {
        {},
        {{UnlockFloor, 3}, {LiftUnlock, 1}, {PackCarNum, 4}, {TranslatorNum, 3}, {GarbageCollectorNum, 2}},
        {{UnlockFloor, 8}, {PackCarNum, 8}, {TranslatorNum, 8}, {GarbageCollectorNum, 8}, {UnlockOrderSystem, 8}}};
    for (const auto& levels : worlds) {
        for (const auto& [type, level] : levels)
            Raise(type, std::min(level, GameTest::Factory().Level(type).refLv.Max));
        CloseWindows(); // the rating prompt that so many levels bring
        game.Run(2);
        const std::string world = fmt::format(" with {} floors", GameTest::Factory().Lv(UnlockFloor));
        for (const auto& [area, name] : areas) {
            AutoAreaUpgradeWindow::Open(area);
            game.Run(2.5);
            EXPECT_THAT(SignsUnderBars(), IsEmpty()) << "over " << name << world;
            // Once the sheet is closed, the camera comes to rest by itself.
            game.Tap("Win_AutoAreaUpgradeWindow/Root/bg/Btn_closed");
            game.Run(1.5);
            EXPECT_THAT(SignsOutOfPlace(), IsEmpty()) << "after closing the sheet of " << name << world;
            // Nor does a tap on a button of the interface move the camera.
            game.Tap("Win_BattleWindow/Root/Top/Btn_settings");
            game.Run(1);
            CloseWindows();
            EXPECT_THAT(SignsOutOfPlace(), IsEmpty()) << "after a tap on the settings at the rest of " << name << world;
        }
    }
}

std::string Name(const testing::TestParamInfo<Framing>& info)
{
    return fmt::format("{}x{}World{}", info.param.screen.x, info.param.screen.y, info.param.world);
}

std::vector<Framing> EveryScreenAndWorld()
{
    std::vector<Framing> framings;
    for (const glm::ivec2& screen : {glm::ivec2(750, 1334), glm::ivec2(1080, 2400), glm::ivec2(1536, 2048)})
        for (const int world : {1, 2, 3})
            framings.push_back({screen, world});
    return framings;
}

INSTANTIATE_TEST_SUITE_P(Screens, FramingTest, testing::ValuesIn(EveryScreenAndWorld()), Name);

} // namespace
} // namespace tide
