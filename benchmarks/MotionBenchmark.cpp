// What the moving things of a busy factory cost: routes, path searches, animators and floating litter.
#include "engine/animation/RoundedRoute.h"
#include "engine/navigation/PathSmoother.h"
#include "support/EngineTest.h"
#include "support/ForkliftYard.h"

#include <benchmark/benchmark.h>

namespace tide {
namespace {

// The empty TestBody makes the test fixture a concrete class, so a benchmark can create one as a
// plain local object.
struct Bench : EngineTest {
    using EngineTest::Instantiate, EngineTest::RunFrames;
    void TestBody() override {}
};

void PlaceOnRoute(benchmark::State& state)
{
    // Between the corners the legs measure 22 + 32 + 56 + 21 + 22 = 153 units before rounding, so
    // a lap takes about twenty steps of 7.3.
    const Spline route =
        RoundedRoute(ParseRouteCorners("-2 0 128, -2 0 150, -34 0 150, -34 0 94, -13 0 94, -13 0 72", 10));
    float distance = 0;
    for (auto _ : state) {
        // The fmod wraps the distance back to the start of the route, so it stays below the
        // route's length however many iterations run.
        const SplineSample sample = route.AtDistance(distance = std::fmod(distance + 7.3f, route.Length()));
        benchmark::DoNotOptimize(sample.Rotation());
    }
}
BENCHMARK(PlaceOnRoute);

void SearchPath(benchmark::State& state, Vec3 start, Vec3 goal)
{
    // The grid is built once, outside the timed loop, and serves every search. Only the search and
    // the smoothing are measured.
    PathGrid yard = ForkliftYard();
    for (auto _ : state)
        benchmark::DoNotOptimize(PathSmoother().Apply(yard.FindPath(start, goal), yard));
}
BENCHMARK_CAPTURE(SearchPath, FloorToDock, Vec3(97, 0, 93), Vec3(160, 0, 44));
BENCHMARK_CAPTURE(SearchPath, AcrossTheYard, Vec3(72, 0, 98), Vec3(240, 0, 92));

void FrameOf60Animators(benchmark::State& state)
{
    Bench bench;
    // Both inner repeats must keep the same count, since track limb$i drives the child of that
    // name. 60 objects with 5 limbs each give 300 tracks a frame.
    bench.Instantiate(R"(
        <repeat count="60"><object>
          <animator phase="random"><clip name="work" loop="true">
            <repeat count="5"><track path="limb$i" y="0:0, 1:2, 2:0" pitch="0:0, 0.5:40, 1.5:-9, 2:0"/></repeat>
          </clip></animator>
          <repeat count="5"><object name="limb$i"/></repeat>
        </object></repeat>)");
    for (auto _ : state)
        bench.RunFrames(1);
}
BENCHMARK(FrameOf60Animators);

void FrameOf2000Particles(benchmark::State& state)
{
    Bench bench;
    // The cap sets the number: even the shortest life gives 10 x 15 = 150 particles, above the 100
    // allowed, so 20 emitters hold 2000.
    bench.Instantiate(R"(
        <repeat count="20">
          <object><particles rate="10" max="100" life="15 25" area="40 0 20" bob="0.3" prewarm="true"/></object>
        </repeat>)");
    for (auto _ : state)
        bench.RunFrames(1);
}
BENCHMARK(FrameOf2000Particles);

} // namespace
} // namespace tide
