#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/scene/Camera.h"
#include "engine/services/Preferences.h"
#include "engine/ui/Ui.h"
#include "framework/input/PlayerInputMgr.h"
#include "screens/missions/MissionMgr.h"
#include "screens/upgrades/AutoAreaUpgradeWindow.h"
#include "support/GameTest.h"
#include "views/camera/CameraCTR.h"
#include "views/scene/FactoryViewMgr.h"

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

    /// Opens the sheet of that area, closes it after that long, and waits for the camera to come to rest. Until the
    /// sheet has slid into place its close button slides away under a finger, so sooner than that the button's action
    /// closes it.
    void CloseTheSheetAfter(AutoAreaUpgradeType area, double seconds)
    {
        AutoAreaUpgradeWindow::Open(area);
        game.Run(seconds);
        if (seconds < 0.5)
            AutoAreaUpgradeWindow::Instance().CloseWindow();
        else
            game.Tap("Win_AutoAreaUpgradeWindow/Root/bg/Btn_closed");
        ASSERT_FALSE(AutoAreaUpgradeWindow::Instance().HasOpen());
        game.Run(1.5);
    }

    /// Where a ground point stands on the screen, in pixels from the top left.
    static Vec2 OnScreen(Vec3 point)
    {
        const Vec2 bottomUp(Camera::Main()->WorldToScreen(point));
        return {bottomUp.x, static_cast<float>(Screen::Height()) - bottomUp.y};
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

TEST_P(FramingTest, NoTouchOfTheSceneMovesTheCameraFromWhereTheLighthousesSheetLeftIt)
{
    const FactoryView& scene = FactoryViewMgr::Instance().RequireCurrent();
    const Vec2 sea = Screen::Size() * Vec2(0.5f, 0.7f); // from the top left
    const auto position = [] { return Camera::Main()->Object().Position(); };
    // Each touch plays up to its release, and says where the camera should stay after it.
    const std::pair<std::string_view, std::function<Vec3()>> touches[] = {
        {"a tap on the sea",
         [&] {
             game.Press(sea);
             return position();
         }},
        {"a tap that hurries the collector",
         [&] {
             game.Press(OnScreen(scene.collectorViewDic.begin()->second.itemObj->Position()));
             return position();
         }},
        {"a short drag",
         [&] {
             game.Press(sea);
             for (int step = 1; step <= 5; ++step)
                 game.Move(sea + Vec2(0, 3.f * step));
             game.Run(1); // the finger stays where it is, and the scene with it
             return position();
         }},
        {"a pinch", // last, as it leaves another zoom
         [&] {
             game.Press(sea); // the first finger, then the second
             game.Pinch(-40);
             game.Run(1); // the zoom eases, and the finger that stays holds the ground under it
             return position();
         }},
    };
    for (const auto& [touch, play] : touches) {
        CloseTheSheetAfter(AutoAreaUpgradeType::Pier, 2.5);
        EXPECT_THAT(SignsOutOfPlace(), IsEmpty()) << "at the rest, before " << touch;
        const Vec3 stays = play();
        if (Input::PointerHeld() && PlayerInputMgr::Instance().ClickMesWithUI.isPointUI) {
            // Only the collector may stand under the interface, where a finger cannot reach it.
            ASSERT_TRUE(touch.ends_with("collector")) << touch << " is not on the scene";
            game.Release();
            continue;
        }
        if (Input::PointerHeld())
            game.Release();
        if (touch.ends_with("collector")) {
            EXPECT_GT(Factory().collectInfoCTR.CollectInfoDic.begin()->second.BoostTimer, 0) << "not hurried";
        }
        game.Run(1.5);
        EXPECT_LT(glm::distance(position(), stays), 0.01f) << "the camera glides after " << touch;
        if (touch.starts_with("a tap")) {
            EXPECT_THAT(SignsOutOfPlace(), IsEmpty()) << "after " << touch;
        }
    }
}

TEST_P(FramingTest, TheFirstDragAfterTheLighthousesSheetMovesTheSceneWithTheFinger)
{
    CloseTheSheetAfter(AutoAreaUpgradeType::Pier, 2.5);
    const Vec3 lighthouse = FactoryViewMgr::Instance().RequireCurrent().pier.Position();
    const Vec2 from = Screen::Size() * Vec2(0.5f, 0.7f), before = OnScreen(lighthouse);
    game.Press(from);
    for (int step = 1; step <= 10; ++step) {
        game.Move(from - Vec2(0, 3.f * step)); // straight up
        const Vec2 moved = OnScreen(lighthouse) - before;
        const std::string what =
            fmt::format("after {} pixels up the lighthouse moved ({}, {})", 3 * step, moved.x, moved.y);
        EXPECT_LT(std::abs(moved.x), 0.5f) << what;
        EXPECT_LT(moved.y, 0.5f) << what;
    }
    game.Run(0.5); // the scene catches up with the finger
    const Vec2 moved = OnScreen(lighthouse) - before;
    EXPECT_LT(glm::distance(moved, Vec2(0, -30)), 0.5f)
        << "30 pixels up moved the lighthouse " << moved.x << ", " << moved.y;
    game.Release();
}

TEST_P(FramingTest, ASheetClosedAtOnceComesToRestWithEverySignInPlaceWhereNoTouchMovesIt)
{
    using enum AutoAreaUpgradeType;
    for (const auto& [area, name] : {std::pair{Pier, "the lighthouse"}, {Bank, "the office"}}) {
        for (const double seconds : {0.05, 0.1}) {
            CloseTheSheetAfter(area, seconds);
            const std::string what = fmt::format("{} closed after {} s", name, seconds);
            EXPECT_THAT(SignsOutOfPlace(), IsEmpty()) << what;
            const Vec3 rest = Camera::Main()->Object().Position();
            game.TapAt(Screen::Size() * Vec2(0.5f, 0.7f)); // the sea
            game.Run(1.5);
            EXPECT_LT(glm::distance(Camera::Main()->Object().Position(), rest), 0.01f) << "a tap glides the camera "
                                                                                       << "after " << what;
        }
    }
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

TEST_P(FramingTest, AStationFramedFromTheNarrowestZoomWidensItOnlyWhereItsSignCannotStandWholeThere)
{
    // The forklifts' sign, framed with the ground under it as the station, at the narrowest zoom: at 1080 x 2400 the
    // sign is then wider than the screen.
    const SceneObject& button = playtest::Require("PackUI/No_bld/Canvas/lock_money/btn");
    const Vec3 forward = Camera::Main()->Object().Forward();
    const Vec3 station = button.Position() - forward * (button.Position().y / forward.y);
    const float narrowest = CameraCTR::Instance().minGraphicSize;
    game.Look(station.x, station.z, narrowest);
    game.Run(0.5);
    FactoryViewMgr::Instance().FrameStation(station, LVProfitType::PackCarNum);
    game.Run(1.5);
    ExpectInView("PackUI");
    EXPECT_THAT(SignsOutOfPlace(), IsEmpty());
    const bool tooWide = GetParam().screen == glm::ivec2(1080, 2400);
    EXPECT_NEAR(CameraCTR::Instance().OrSize, tooWide ? narrowest + 5 : narrowest, 0.01f)
        << "widened by a step where needed";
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
