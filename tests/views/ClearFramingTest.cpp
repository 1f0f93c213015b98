/*
 * Checks the search for the smallest camera shift, and if need be a wider zoom, that keeps signs
 * clear of the bars on a small made-up screen. ClearShift is tested first, with tables of boxes
 * whose answers can be worked out by hand, at many scales. ShiftToRest and HoldStation follow,
 * which may fall back from signs that are whole to signs that are merely clear, or try wider
 * zooms. Boxes are in pixels with y pointing up, and the margin is 2 pixels at a scale of 1.
 */
#include "views/camera/ClearFraming.h"
#include "support/EngineTest.h"

#include <random>

namespace tide {
namespace {

// A 100 x 200 screen with a bar across its top and a button in its bottom left corner.
const Box Screen{{0, 0}, {100, 200}};
const Box Bars[] = {{{0, 180}, {100, 200}}, {{0, 0}, {30, 30}}};

// Each sign is 20 wide and 10 high, so Sign(40, 175) reaches up to 185, which is 5 into the top
// bar.
Box Sign(float left, float bottom)
{
    return {{left, bottom}, {left + 20, bottom + 10}};
}

Box Scaled(const Box& box, float scale)
{
    return {box.min * scale, box.max * scale};
}

/// The boxes as they stand, then scaled as a screen of another size scales them: where an answer puts two edges
/// together, they then meet only up to a rounding step.
std::vector<float> Scales()
{
    // The fixed seed gives the same sizes on each run, so a failure can be repeated from the scale
    // in its message.
    constexpr int Count = 1000;
    constexpr float Smallest = 0.5f, Largest = 3;
    std::vector<float> scales{1, 1.30640793f};
    std::mt19937 random(1);
    std::uniform_real_distribution<float> scale(Smallest, Largest);
    std::generate_n(std::back_inserter(scales), Count, [&] { return scale(random); });
    return scales;
}

// Every expected shift follows from the margin of 2. The top bar begins at 180, so a framed sign
// may reach 178: one that ends at 185 comes down by 7. The button ends at 30, so a sign with its
// bottom at 15 goes up by 17 to stand at 32, which is shorter than the 27 it would need to the
// right.
TEST(ClearFramingTest, ShiftsNoFurtherFromTheWishThanTheBarsMakeIt)
{
    struct Case {
        const char* what;
        std::optional<Box> framed;
        std::vector<Box> others;
        Vec2 wanted;
        std::optional<Vec2> shift;
        bool othersWhole = false;
    };
    // Leaving the screen takes no margin: a sign that spans -15 to 5 is gone after a shift of -5,
    // while coming whole onto the screen would take 17. The sign from -3 to 17 makes the opposite
    // choice, 5 inwards against 17 outwards. The sign 180 high has no answer, as the bar and the
    // margins leave it 176.
    const Case cases[] = {
        {"nothing in the way", Sign(40, 90), {}, {5, 5}, Vec2(5, 5)},
        {"framed under the top bar comes down to its edge", Sign(40, 175), {}, {0, 0}, Vec2(0, -7)},
        {"framed wholly on the screen", Sign(-10, 90), {}, {0, 0}, Vec2(12, 0)},
        {"framed wholly on the screen at its right edge", Sign(90, 90), {}, {0, 0}, Vec2(-12, 0)},
        {"another sign comes out from under the button", Sign(40, 90), {Sign(5, 15)}, {0, 0}, Vec2(0, 17)},
        {"another sign may stay cut by the screen's edge", Sign(40, 90), {Sign(-15, 100)}, {0, 0}, Vec2(0, 0)},
        {"or by its right edge", Sign(40, 90), {Sign(95, 100)}, {0, 0}, Vec2(0, 0)},
        {"or leave the screen altogether", Sign(40, 90), {Sign(40, 195)}, {0, 0}, Vec2(0, 5)},
        {"nothing solves a sign taller than the gap", Box{{40, 10}, {60, 190}}, {}, {0, 0}, std::nullopt},
        {"framed a fraction under the top bar", Sign(40.25f, 170.6f), {}, {0, 0}, Vec2(0, -2.6f)},
        {"another sign a fraction over the button", Sign(40, 90), {Sign(12.5f, 27.25f)}, {0.5f, 0}, Vec2(0.5f, 4.75f)},
        {"framed a tenth of a pixel into the top bar's margin", Sign(40, 168.1f), {}, {0, 0}, Vec2(0, -0.1f)},
        {"another sign cut by the screen's edge leaves it", Sign(40, 90), {Sign(-15, 100)}, {0, 0}, Vec2(-5, 0), true},
        {"or comes whole onto it inside the margin", Sign(40, 90), {Sign(-3, 100)}, {0, 0}, Vec2(5, 0), true},
        {"a sign cut by the right edge leaves it", Sign(40, 90), {Sign(95, 100)}, {0, 0}, Vec2(5, 0), true},
        {"or comes whole onto it from the right", Sign(40, 90), {Sign(83, 100)}, {0, 0}, Vec2(-5, 0), true},
        {"a sign wider than the screen can only leave it",
         std::nullopt,
         {Box{{-10, 100}, {110, 110}}},
         {0, 0},
         Vec2(0, 100),
         true},
    };
    for (const float scale : Scales()) {
        const Box bars[] = {Scaled(Bars[0], scale), Scaled(Bars[1], scale)};
        for (const Case& c : cases) {
            std::vector<Box> others;
            std::ranges::transform(c.others, std::back_inserter(others),
                                   [&](const Box& box) { return Scaled(box, scale); });
            // Screen, bars, signs, margin and wish all grow by the same factor, so the right shift
            // grows by it too, and so does the tolerance.
            const FramingProblem problem{.screen = Scaled(Screen, scale),
                                         .bars = bars,
                                         .framed = c.framed ? std::optional(Scaled(*c.framed, scale)) : std::nullopt,
                                         .others = others,
                                         .othersWhole = c.othersWhole,
                                         .margin = 2 * scale};
            const std::optional<Vec2> shift = ClearShift(problem, c.wanted * scale);
            // Stops here on a mismatch, because the comparison below reads both optionals. For the
            // case without a solution, two empty answers are the whole check.
            ASSERT_EQ(shift.has_value(), c.shift.has_value()) << c.what << " at a scale of " << scale;
            if (shift) {
                EXPECT_THAT(*shift, IsNear(*c.shift * scale, 0.001f * scale)) << c.what << " at a scale of " << scale;
            }
        }
    }
}

// The sheet covers the lower half up to 100. The framed sign starts at 95 and must reach 102 with
// the margin, hence 7 up. The other sign then still lies under the sheet, from 57 to 67, and that
// is allowed.
TEST(ClearFramingTest, OnlyTheFramedSignKeepsOutOfAWindow)
{
    const Box sheet{{0, 0}, {100, 100}};
    const Box others[] = {Sign(40, 50)};
    const FramingProblem problem{
        .screen = Screen, .bars = {}, .framed = Sign(40, 95), .others = others, .covers = {&sheet, 1}, .margin = 2};
    EXPECT_THAT(ClearShift(problem, {0, 0}).value(), IsNear(Vec2(0, 7), 0.001f));
}

// A sign wider than the screen, under the top bar, that cannot leave the screen while its middle stays on it.
const Box Wide{{-10, 90}, {110, 185}};

TEST(ClearFramingTest, ARestLeavesTheSignsWholeOrElseOnlyClear)
{
    // A framed box without size stands for a point that has to stay on the screen. To leave over
    // the top, the wide sign would have to rise by 110, which would take this point to 210, beyond
    // the upper edge at 200.
    const Box middle = Box::Around({50, 100}, Vec2(0));
    // Whole on the screen where the sign can be; only clear of the bars where it cannot.
    for (const auto& [other, expected] : {std::pair{Sign(-3, 100), Vec2(5, 0)}, {Wide, Vec2(0, -7)}}) {
        const FramingProblem problem{
            .screen = Screen, .bars = Bars, .framed = middle, .others = {&other, 1}, .margin = 2};
        const std::optional<ZoomedShift> rest = ShiftToRest(problem, {0, 0});
        ASSERT_TRUE(rest) << "for a sign of " << other.Size().x << " px";
        EXPECT_THAT(rest->shift, IsNear(expected, 0.001f)) << "for a sign of " << other.Size().x << " px";
        // No wider zooms were offered, so even the sign that cannot be whole must be answered at
        // the present scale.
        EXPECT_EQ(rest->scale, 1);
    }
}

// The outline bounds the shift itself, not the signs. A wish of (10, 10) lies outside the diamond,
// whose side there is x + y = 10, and the nearest point on that side is (5, 5).
TEST(ClearFramingTest, ARestKeepsWithinItsOutlineAndWidensTheZoomBeforeItCutsASign)
{
    const Vec2 diamond[] = {{0, -10}, {10, 0}, {0, 10}, {-10, 0}};
    const Vec2 leftOfWhole[] = {{-10, -10}, {4, -10}, {4, 10}, {-10, 10}}; // a sign cut by the left edge stays so
    const Box cut = Sign(-3, 100);
    // The cut sign starts at -3 and needs a shift of 5 to be whole, but the second outline ends at
    // 4. A zoom of 1.02 about the middle of the screen still needs 4.04, just too much. At 2 the
    // sign's left edge moves to 23.5, so it is whole without any shift.
    const struct {
        const char* what;
        std::span<const Vec2> within;
        std::span<const Box> others;
        Vec2 wanted;
        std::vector<float> wider;
        Vec2 shift;
        float scale;
    } cases[] = {
        {"a wish beyond the outline comes to its corner", diamond, {}, {20, 0}, {}, {10, 0}, 1},
        {"or to the nearest point of a slanted side", diamond, {}, {10, 10}, {}, {5, 5}, 1},
        {"a cut sign comes whole where the outline lets it", diamond, {&cut, 1}, {0, 0}, {2}, {5, 0}, 1},
        {"or else at a wider zoom", leftOfWhole, {&cut, 1}, {0, 0}, {1.02f, 2}, {0, 0}, 2},
        {"and is only clear with none", leftOfWhole, {&cut, 1}, {0, 0}, {}, {0, 0}, 1},
    };
    for (const auto& c : cases) {
        const FramingProblem problem{
            .screen = Screen, .bars = Bars, .others = c.others, .margin = 2, .within = c.within};
        const std::optional<ZoomedShift> rest = ShiftToRest(problem, c.wanted, c.wider);
        ASSERT_TRUE(rest) << c.what;
        EXPECT_THAT(rest->shift, IsNear(c.shift, 0.001f)) << c.what;
        EXPECT_FLOAT_EQ(rest->scale, c.scale) << c.what;
    }
}

// The wide sign is 120 across and the margins leave 96 of the screen, so 1.02 is not enough, while
// 1.5 brings it down to 80. Without a wider zoom it only has to clear the top bar, which moves the
// station from 100 down to 93.
TEST(ClearFramingTest, AStationIsHeldWithTheSignsWholeAtAWiderZoomOrElseClear)
{
    const struct {
        const char* what;
        std::vector<float> wider;
        std::optional<Vec2> wanted;
        Vec2 at;
        float scale;
    } cases[] = {
        {"the signs only clear where no zoom leaves them whole", {}, std::nullopt, {40, 93}, 1},
        {"whole at the first wider zoom that leaves them so", {1.02f, 1.5f, 2}, std::nullopt, {40, 100}, 1.5f},
        {"and held where wanted, as the screen stands now", {1.5f}, Vec2(50, 110), {50, 115}, 1.5f},
    };
    for (const auto& c : cases) {
        const StationScene scene{.screen = Screen,
                                 .bars = Bars,
                                 .station = {40, 100},
                                 .others = {&Wide, 1},
                                 .margin = 2,
                                 .wanted = c.wanted};
        // The answer is in pixels of the present zoom. In the last case (50, 115) is 15 above the
        // middle of the screen; zoomed out by 1.5 that becomes 10, which puts the station at the
        // wanted (50, 110).
        const StationHold hold = HoldStation(scene, c.wider);
        EXPECT_THAT(hold.at, IsNear(c.at, 0.001f)) << c.what;
        EXPECT_FLOAT_EQ(hold.scale, c.scale) << c.what;
    }
}

} // namespace
} // namespace tide
