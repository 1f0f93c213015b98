#include "views/camera/ClearFraming.h"
#include "support/EngineTest.h"

namespace tide {
namespace {

// A 100 x 200 screen with a bar across its top and a button in its bottom left corner.
const Box Screen{{0, 0}, {100, 200}};
const Box Bars[] = {{{0, 180}, {100, 200}}, {{0, 0}, {30, 30}}};

Box Sign(float left, float bottom)
{
    return {{left, bottom}, {left + 20, bottom + 10}};
}

TEST(ClearFramingTest, ShiftsNoFurtherFromTheWishThanTheBarsMakeIt)
{
    struct Case {
        const char* what;
        std::optional<Box> framed;
        std::vector<Box> others;
        Vec2 wanted;
        std::optional<Vec2> shift;
    };
    const Case cases[] = {
        {"nothing in the way", Sign(40, 90), {}, {5, 5}, Vec2(5, 5)},
        {"framed under the top bar comes down to its edge", Sign(40, 175), {}, {0, 0}, Vec2(0, -7)},
        {"framed wholly on the screen", Sign(-10, 90), {}, {0, 0}, Vec2(12, 0)},
        {"another sign comes out from under the button", Sign(40, 90), {Sign(5, 15)}, {0, 0}, Vec2(0, 17)},
        {"another sign may stay cut by the screen's edge", Sign(40, 90), {Sign(-15, 100)}, {0, 0}, Vec2(0, 0)},
        {"or leave the screen altogether", Sign(40, 90), {Sign(40, 195)}, {0, 0}, Vec2(0, 5)},
        {"nothing solves a sign taller than the gap", Box{{40, 10}, {60, 190}}, {}, {0, 0}, std::nullopt},
    };
    for (const Case& c : cases) {
        const FramingProblem problem{
            .screen = Screen, .bars = Bars, .framed = c.framed, .others = c.others, .margin = 2};
        const std::optional<Vec2> shift = ClearShift(problem, c.wanted);
        ASSERT_EQ(shift.has_value(), c.shift.has_value()) << c.what;
        if (shift) {
            EXPECT_THAT(*shift, IsNear(*c.shift, 0.001f)) << c.what;
        }
    }
}

TEST(ClearFramingTest, OnlyTheFramedSignKeepsOutOfAWindow)
{
    const Box sheet{{0, 0}, {100, 100}};
    const Box others[] = {Sign(40, 50)};
    const FramingProblem problem{
        .screen = Screen, .bars = {}, .framed = Sign(40, 95), .others = others, .covers = {&sheet, 1}, .margin = 2};
    EXPECT_THAT(ClearShift(problem, {0, 0}).value(), IsNear(Vec2(0, 7), 0.001f));
}

} // namespace
} // namespace tide
