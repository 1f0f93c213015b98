// What it costs to find where the camera must aim so that the signs in the scene stand clear of the bars.
#include "views/camera/ClearFraming.h"

#include <benchmark/benchmark.h>

#include <random>

namespace tide {
namespace {

// A 1080 x 2400 screen with the main screen's bars where the game lays them out: the top bar, the map and settings
// buttons, the mission panel, the buttons at the bottom, the order timer and the column of speed-ups.
const Box Screen{{0, 0}, {1080, 2400}};
const Box Bars[] = {{{28.8f, 2241.6f}, {158.4f, 2371.2f}},   {{182.88f, 2264.64f}, {897.12f, 2351.04f}},
                    {{921.6f, 2241.6f}, {1051.2f, 2371.2f}}, {{25.92f, 1855.68f}, {601.92f, 2212.8f}},
                    {{28.8f, 37.44f}, {374.4f, 388.8f}},     {{555.84f, 37.44f}, {861.12f, 169.92f}},
                    {{887.04f, 37.44f}, {1048.32f, 388.8f}}, {{149.76f, 244.8f}, {443.52f, 377.28f}},
                    {{921.6f, 0}, {1051.2f, 2212.8f}}};
// The most signs that show at once in a fully built factory: one of each kind of buy button and the order panel.
const Box Signs[] = {{{1070.66f, 1899.25f}, {1414.61f, 2159.09f}}, {{-2494.02f, 662.67f}, {-2150.07f, 922.51f}},
                     {{546.24f, 1332.38f}, {890.19f, 1592.22f}},   {{-1173.98f, 649.67f}, {-830.03f, 909.52f}},
                     {{2560.98f, 1817.65f}, {2936.67f, 2088.34f}}, {{1090.13f, 844.5f}, {1420.13f, 1129.5f}}};
constexpr float Margin = 24; // a hundredth of the screen's height
const Vec2 Wanted{921.66f, 1060.03f};

void Frame(benchmark::State& state, const FramingProblem& problem)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(ClearShift(problem, Wanted));
}

/// A station framed with every sign of the largest scene clear, and whole or off the screen.
void FramingLargestScene(benchmark::State& state)
{
    Frame(state, {.screen = Screen,
                  .bars = Bars,
                  .framed = Box::Around({-381.66f, 139.97f}, Vec2(0)),
                  .others = Signs,
                  .othersWhole = true,
                  .margin = Margin});
}
BENCHMARK(FramingLargestScene)->Unit(benchmark::kMicrosecond);

/// The same with a station and sign too tall for any gap between the bars, so that no shift solves it.
void FramingLargestSceneUnsolved(benchmark::State& state)
{
    Frame(state, {.screen = Screen,
                  .bars = Bars,
                  .framed = Box{{400, 100}, {730, 2300}},
                  .others = Signs,
                  .othersWhole = true,
                  .margin = Margin});
}
BENCHMARK(FramingLargestSceneUnsolved)->Unit(benchmark::kMicrosecond);

/// A station framed with nine signs of 120 x 60 clear of nine bars and whole or off the screen, all scattered over the
/// screen.
void FramingScattered(benchmark::State& state)
{
    constexpr int Count = 9;
    std::mt19937 random(7);
    std::uniform_real_distribution<float> across(0, Screen.max.x), down(0, Screen.max.y), side(60, 400);
    std::vector<Box> bars, signs;
    for (int i = 0; i < Count; ++i) {
        const Vec2 bar{across(random), down(random)}, size{side(random), side(random) / 2};
        bars.push_back(Box::Around(bar, size));
        signs.push_back(Box::Around({across(random), down(random)}, {120, 60}));
    }
    Frame(state, {.screen = Screen,
                  .bars = bars,
                  .framed = Box::Around(Screen.Centre(), Vec2(0)),
                  .others = signs,
                  .othersWhole = true,
                  .margin = Margin});
}
BENCHMARK(FramingScattered)->Unit(benchmark::kMicrosecond);

/// A station held in the largest scene with a sign too large to stand whole at any zoom, so that the present zoom and
/// four wider ones are tried before the signs only clear.
void FramingHoldAtEveryZoom(benchmark::State& state)
{
    std::vector<Box> signs(std::begin(Signs), std::end(Signs));
    signs.push_back({{-200, 400}, {1300, 1800}});
    const float wider[] = {85.f / 80, 90.f / 80, 95.f / 80, 100.f / 80};
    const StationScene scene{.screen = Screen,
                             .bars = Bars,
                             .station = {-381.66f, 139.97f},
                             .others = signs,
                             .margin = Margin,
                             .wanted = Screen.Centre()};
    for (auto _ : state)
        benchmark::DoNotOptimize(HoldStation(scene, wider));
}
BENCHMARK(FramingHoldAtEveryZoom)->Unit(benchmark::kMicrosecond);

/// Where the camera comes to rest in the largest scene, within the bounds that a drag keeps (the game's quad as the
/// camera shows it at 1080 x 2400, with the wish beyond it), with a sign too large to stand whole at any zoom, so that
/// the present zoom and four wider ones are tried before the signs only clear.
void FramingRestWithinTheBoundsAtEveryZoom(benchmark::State& state)
{
    std::vector<Box> signs(std::begin(Signs), std::end(Signs));
    signs.push_back({{-200, 400}, {1300, 1800}});
    const float wider[] = {85.f / 80, 90.f / 80, 95.f / 80, 100.f / 80};
    const Vec2 bounds[] = {{-2100, 900}, {-2100, -1400}, {300, -2800}, {300, -500}};
    const FramingProblem problem{.screen = Screen,
                                 .bars = Bars,
                                 .framed = Box::Around(Screen.Centre() - Vec2(150, -200), Vec2(0)),
                                 .others = signs,
                                 .margin = Margin,
                                 .within = bounds};
    for (auto _ : state)
        benchmark::DoNotOptimize(ShiftToRest(problem, {150, -200}, wider));
}
BENCHMARK(FramingRestWithinTheBoundsAtEveryZoom)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tide
