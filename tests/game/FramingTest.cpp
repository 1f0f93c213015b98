#include "engine/core/Screen.h"
#include "engine/services/Preferences.h"
#include "screens/missions/MissionMgr.h"
#include "screens/upgrades/AutoAreaUpgradeWindow.h"
#include "support/GameTest.h"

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

/// Wherever the game frames a station, the signs in the scene stand clear of the main screen's bars.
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

    /// The sign that begins so stands whole on the screen.
    static void ExpectInView(std::string_view sign)
    {
        const std::optional<Box> box = SignOnScreen(sign);
        ASSERT_TRUE(box) << sign << " is not shown";
        EXPECT_EQ(box->Overlap({Vec2(0), Screen::Size()}), *box) << sign << " is not wholly on the screen";
    }
};

TEST_P(FramingTest, TheFirstViewKeepsEverySignClearOfTheBars)
{
    EXPECT_THAT(SignsUnderBars(), IsEmpty());
}

TEST_P(FramingTest, DevelopedWorldsOpenFromTheMapWithEverySignClearOfTheBars)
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
        EXPECT_THAT(SignsUnderBars(), IsEmpty()) << "in world " << world << " with " << stations << " of each station";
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
        EXPECT_THAT(SignsUnderBars(), IsEmpty()) << "after a new " << sign;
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
        EXPECT_THAT(SignsUnderBars(), IsEmpty()) << "at the go-to of " << EnumName(type);
    }
}

TEST_P(FramingTest, TheUpgradeSheetHoldsItsAreaWithTheSignsClear)
{
    using enum AutoAreaUpgradeType;
    for (const AutoAreaUpgradeType area : {Pier, Factory, Bank}) {
        AutoAreaUpgradeWindow::Open(area);
        game.Run(1.5);
        EXPECT_THAT(SignsUnderBars(), IsEmpty()) << "over area " << static_cast<int>(area);
        CloseWindows();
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
