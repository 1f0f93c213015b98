/*
 * Checks the helpers for text, time, animation, object search, icon paths and plane geometry
 * against worked values. Cases that need a wall clock or scene objects run on the FrameworkTest
 * fixture; those that only compute are plain tests. The time and animation cases depend on the
 * order of their calls, since they move a clock or an animator between checks.
 */
#include "engine/animation/Animator.h"
#include "engine/core/WallClock.h"
#include "framework/tables/TextRows.h"
#include "framework/time/TimeMgr.h"
#include "framework/tools/AcNumMgr.h"
#include "framework/tools/HexagonTool.h"
#include "framework/tools/IconDistributMgr.h"
#include "framework/tools/Tool.h"
#include "framework/tools/ToolMgr.h"
#include "framework/tools/Util.h"
#include "support/FrameworkTest.h"

#include <set>

namespace tide {
namespace {

using ToolsTest = FrameworkTest;

TEST_F(ToolsTest, LargeNumbersGetASuffix)
{
    // The suffix is chosen before rounding: 999.96 shows as 1000 without a K, and 999,999 becomes
    // 1000K, not 1M. Negative numbers get no suffix.
    const struct {
        double value;
        const char *oneDecimal, *twoDecimals;
    } cases[] = {
        {0, "0", "0"},
        {999.96, "1000", "1000"},
        {1000, "1K", "1K"},
        {1260, "1.3K", "1.26K"},
        {100'060, "100K", "100.06K"},
        {123'400, "123.4K", "123.4K"},
        {999'999, "1000K", "1000K"},
        {1'234'567, "1.2M", "1.23M"},
        {2e15, "2aa", "2aa"},
        {-5000, "-5000", "-5000"},
        {HUGE_VAL, "Infinity", "Infinity"},
    };
    for (const auto& [value, oneDecimal, twoDecimals] : cases) {
        EXPECT_EQ(ToolMgr::ACNum(value), oneDecimal);
        EXPECT_EQ(AcNumMgr::ACNum(value), twoDecimals);
    }
    EXPECT_EQ(ToolMgr::ACNum(5, true), "5.0");
    EXPECT_EQ(ToolMgr::ACNum(9999, false, 4), "9999");
    EXPECT_EQ(ToolMgr::GetUnit(static_cast<int>(RefUnits::Rows().size())), "");
    EXPECT_TRUE(std::isalpha(ToolMgr::ACNum(std::numeric_limits<double>::max()).back()));
}

TEST_F(ToolsTest, TimesArePadded)
{
    EXPECT_EQ(ToolMgr::GetTimeDesc(65.9f, false), "01:05");
    EXPECT_EQ(ToolMgr::GetTimeDesc(6000, false), "100:00");
    EXPECT_EQ(ToolMgr::GetTimeDesc(0, false), "--:--");
    EXPECT_EQ(ToolMgr::GetTimeDesc(-3, true), "00:00");
    // Eight hours and 53 seconds leave 03:59:07, so the clock starts twelve hours before the day
    // changes.
    WallClock::Advance(8 * 3600 + 53);
    EXPECT_EQ(ToolMgr::GetNexDayIntervalDes(), "03:59:07");
    TimeMgr::Instance().Init();
    WallClock::Advance(-24 * 3600);
    EXPECT_EQ(ToolMgr::GetNexDayIntervalDes(), "27:59:07"); // the day seen already does not come again
}

TEST_F(ToolsTest, AStateThatPlaysAlreadyStartsOverOnlyWhenAskedTo)
{
    SceneObject& crane = Instantiate(R"(<object name="crane">
        <animator><clip name="idle"/><clip name="lift" ease="linear"><track path="hook" y="0:0, 2:8"/></clip></animator>
        <object name="hook"/></object>)");
    Animator* animator = crane.Get<Animator>();
    const auto height = [&] { return crane.At("hook").LocalPosition().y; };

    // The start is a fraction of the clip: half of its two seconds puts the hook at 4 of 8, and
    // the call returns the full length. The next call leaves it there, as the state plays already.
    EXPECT_EQ(ToolMgr::PlayAnimation(animator, "lift", 0.5f), 2);
    ToolMgr::PlayAnimation(animator, "lift");
    EXPECT_EQ(height(), 4);
    ToolMgr::PlayAnimation(animator, "lift", 0, 0, 0, /*canRepeat=*/true);
    EXPECT_EQ(height(), 0);

    crane.SetActive(false);
    EXPECT_FALSE(ToolMgr::isAnimationName(animator, "lift"));
    EXPECT_EQ(ToolMgr::PlayAnimation(animator, "lift"), 0);
}

TEST_F(ToolsTest, DeepFindPrefersADirectChild)
{
    // Both x and y occur twice. Plain depth-first order would reach root/a/deep/x first, so x
    // shows that direct children are looked at before any descent; y shows that all of a is
    // searched before b, though b's y is less deep.
    const SceneObject& root = Instantiate(R"(<object name="root">
        <object name="a"><object name="deep"><object name="x"/><object name="y"/></object></object>
        <object name="b"><object name="y"/></object>
        <object name="x"/></object>)");
    EXPECT_EQ(Util::DeepFind(root, "x")->Path(), "root/x");
    EXPECT_EQ(Util::DeepFind(root, "y")->Path(), "root/a/deep/y");
    EXPECT_EQ(Util::DeepFind(root, "z"), nullptr);
}

TEST(Tools, LevelSumsAndVariants)
{
    // Twelve levels with a rise of 2 after every five: 5 × 10 + 5 × 12 + 2 × 14 = 138.
    EXPECT_EQ(ToolMgr::GetValue(10, 2, 5, 12), 138);
    EXPECT_EQ(IconDistributMgr::GetUpgradeIcomPath(6, "icon_truck"), "upgrade_word03/icon_truck_w03");
    EXPECT_EQ(IconDistributMgr::GetMissionIcomPath(6, "Mission/tap"), "Mission/tap");
    EXPECT_EQ(IconDistributMgr::GetBoostIcomPath(4, AcceleratedType::Collect), "addboost_word01/addBoost_m_w01");
}

TEST(Tools, PlaneGeometry)
{
    const Vec2 a(0, 0), b(4, 0), c(4, 4), d(0, 4);
    for (const Vec2& inside : {Vec2(1, 3), Vec2(4, 2), c})
        EXPECT_TRUE(Tool::IsPointInsideQuad(inside, a, b, c, d));
    for (const Vec2& outside : {Vec2(-1, 2), Vec2(5, 2), Vec2(2, -1), Vec2(2, 5)})
        EXPECT_FALSE(Tool::IsPointInsideQuad(outside, a, b, c, d));
    EXPECT_EQ(Tool::FindClosestPoint({-2, 3}, a, b, c, d), Vec2(0, 3));
    EXPECT_EQ(Tool::FindClosestPoint({9, 9}, a, b, c, d), c);
    // The centre is equally far from all four sides; the first, from a to b, wins.
    EXPECT_EQ(Tool::FindClosestPoint({2, 2}, a, b, c, d), Vec2(2, 0));
    // Falling from height 10 to 4 at 2 per step takes three steps, which move x to 3.
    EXPECT_EQ(Tool::TruncatedLines({0, 10, 0}, {1, -2, 0}, 4), Vec3(3, 4, 0));
    EXPECT_THAT(ToolMgr::GetRotPos({2, 9, 1}, {1, 5, 1}, 90, true), IsNear(Vec3(1, 5, 2), 1e-5f));
}

TEST(Tools, HexagonRingsEncloseTheirCentre)
{
    for (const HexIndex centre : {HexIndex{0, 0}, HexIndex{-3, 2}}) {
        const auto ring = HexagonTool::GetRing(centre, 2);
        EXPECT_EQ(std::set(ring.begin(), ring.end()).size(), 12u);
        for (const HexIndex cell : ring) { // two steps away lie at 3 edge lengths, or at 3.46 in a straight line
            const float distance =
                glm::distance(HexagonTool::Index2Vector3(cell, 1), HexagonTool::Index2Vector3(centre, 1));
            // The band from 2.99 to 3.47 admits both distances and shuts out the first ring at
            // 1.73.
            EXPECT_NEAR(distance, 3.23f, 0.24f);
        }
    }
}

} // namespace
} // namespace tide
