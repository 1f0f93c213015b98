// What an open window costs the processor: in a frame in which nothing happens, for a tap, and to be drawn.
#include "engine/Engine.h"
#include "engine/core/Assets.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Ui.h"

#include <benchmark/benchmark.h>

namespace tide {
namespace {

template <class Step>
void WithWindow(benchmark::State& state, Step step)
{
    Engine::Start();
    Assets::AddOverlay(TIDEBRICK_FIXTURES);
    Templates::Instantiate("gallery", &SceneObject::Create("Canvas").Add<Canvas>().Object());
    Ui::LayOut();
    for (auto _ : state)
        step();
    Engine::Shutdown();
}

void UiIdleFrame(benchmark::State& state)
{
    WithWindow(state, [] { Engine::Frame(1.f / 60); });
}
BENCHMARK(UiIdleFrame);

void UiRayCast(benchmark::State& state)
{
    WithWindow(state, [] { benchmark::DoNotOptimize(Ui::RayCast({5, 5})); });
}
BENCHMARK(UiRayCast);

void UiCollectQuads(benchmark::State& state)
{
    std::vector<UiQuad> quads;
    WithWindow(state, [&] { CollectUiQuads(quads); });
}
BENCHMARK(UiCollectQuads);

} // namespace
} // namespace tide
