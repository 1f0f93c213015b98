// What the heaviest scene costs to build, to sort into draws, and to draw on this machine's GL driver.
#include "engine/Engine.h"
#include "engine/core/Assets.h"
#include "engine/core/Screen.h"
#include "engine/geometry/MeshRenderer.h"
#include "engine/host/GlWindow.h"
#include "engine/render/MeshQueue.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Camera.h"
#include "engine/templates/Templates.h"

#include <benchmark/benchmark.h>

namespace tide {
namespace {

// Ties the engine's life to a scope: a benchmark that holds one has the crowd loaded, and leaving
// the scope shuts the engine down for the next benchmark.
struct CrowdedScene {
    CrowdedScene()
    {
        Engine::Start();
        Assets::AddOverlay(TIDEBRICK_FIXTURES);
        Templates::Instantiate("crowd");
    }
    ~CrowdedScene() { Engine::Shutdown(); }
};

void BuildCrowdedScene(benchmark::State& state)
{
    // The temporary dies at the end of the statement, so each iteration times the shutdown as well
    // as the build.
    for (auto _ : state)
        CrowdedScene();
}
BENCHMARK(BuildCrowdedScene)->Unit(benchmark::kMillisecond);

void QueueCrowdedScene(benchmark::State& state)
{
    const CrowdedScene scene;
    // Needs the scene first, as the camera comes from it. The view is fixed for the whole run.
    const View view(Camera::Main()->Projection() * Camera::Main()->View(), Screen::Width(), Screen::Height());
    MeshQueue queue;
    for (auto _ : state) {
        queue.Begin(view);
        MeshRenderer::Shown().ForEach(
            [&](const MeshRenderer& shown) { queue.Add(shown.mesh, {shown.Object().WorldMatrix()}); });
        queue.Finish();
    }
}
BENCHMARK(QueueCrowdedScene)->Unit(benchmark::kMillisecond);

void DrawCrowdedScene(benchmark::State& state)
{
    const CrowdedScene scene;
    // Declared before the renderer, so the context is destroyed after it.
    const GlWindow context = GlWindow::Offscreen();
    Renderer renderer;
    // This draw outside the loop supplies the counters and keeps first-time work out of the
    // timing.
    const RenderStats stats = renderer.Draw(Screen::Width(), Screen::Height());
    for (auto _ : state) {
        renderer.Draw(Screen::Width(), Screen::Height());
        benchmark::DoNotOptimize(renderer.ReadPixels()); // waits for the driver
    }
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["triangles"] = stats.triangles;
}
// Real time, because time spent waiting for the driver may not show as processor time.
BENCHMARK(DrawCrowdedScene)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace tide
