// What it costs to build each world's site from its templates, which happens in one frame of a world switch.
#include "app/Game.h"
#include "engine/Engine.h"
#include "engine/templates/Templates.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace tide {
namespace {

void BuildSite(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        Engine::Start();
        RegisterGameTags();
        state.ResumeTiming();
        Templates::Instantiate(fmt::format("Prefab/Factory/Factory_{}_1", state.range(0)));
        state.PauseTiming();
        Engine::Shutdown();
        state.ResumeTiming();
    }
}
BENCHMARK(BuildSite)->DenseRange(1, 3)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tide
