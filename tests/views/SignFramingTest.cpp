#include "views/camera/SignFraming.h"
#include "support/EngineTest.h"

namespace tide {
namespace {

using testing::ElementsAre;

TEST(SignFramingTest, BarsReachToTheEdgesOnlyOnceTheWindowHasHiddenThoseUnderIt)
{
    const Box screen{{0, 0}, {100, 200}};
    const Box sheet{{0, 0}, {100, 60}};
    // Below the middle: one above the sheet, which stays and then reaches down through it, and one on it.
    const std::vector<Box> bars{{{10, 70}, {30, 90}}, {{60, 40}, {80, 50}}};
    EXPECT_THAT(BarsInView(bars, {&sheet, 1}, screen), ElementsAre(Box{{0, 0}, {30, 90}}));
    EXPECT_THAT(BarsInView(bars, {}, screen), ElementsAre(Box{{0, 0}, {30, 90}}, Box{{60, 0}, {100, 50}}));
}

} // namespace
} // namespace tide
