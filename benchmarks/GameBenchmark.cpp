// The whole game without drawing: a frame, a frame after ten hours of play, the start, and a change of world.
#include "engine/scene/Scene.h"
#include "support/GameTest.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <malloc.h>

namespace tide {
namespace {

constexpr int FactoryCount = 6;
constexpr int TenMinutes = 10 * 60 * 60; // frames

template <class Work>
double MicrosecondsOf(Work&& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

struct FullGame : GameTest {
    using GameTest::game;
    void TestBody() override {}

    FullGame()
    {
        StartPlaying(FactoryCount);
        for (int id = 1; id <= FactoryCount; ++id)
            UpgradeFully(Factory(id));
        CloseWindows();
    }

    /// Plays ten minutes, timing every frame, and reports under names that begin with `prefix`.
    void Measure(benchmark::State& state, const std::string& prefix)
    {
        std::vector<double> frames(TenMinutes);
        for (double& microseconds : frames)
            microseconds = MicrosecondsOf([this] { game.Frame(); });
        std::ranges::sort(frames);
        game.TakeLog();
        state.counters[prefix + "median_us"] = frames[frames.size() / 2];
        state.counters[prefix + "p99_us"] = frames[frames.size() * 99 / 100];
        state.counters[prefix + "objects"] = Scene::Instance().ObjectCount();
        state.counters[prefix + "heap_MB"] = static_cast<double>(mallinfo2().uordblks) / 1e6;
    }
};

void FramesOverTenHours(benchmark::State& state)
{
    for (auto _ : state) {
        FullGame full;
        full.game.Run(180); // until every belt is loaded
        full.Measure(state, "first_");
        full.game.Run(10 * 60 * 60);
        full.Measure(state, "last_");
    }
}
BENCHMARK(FramesOverTenHours)->Iterations(1)->Unit(benchmark::kSecond);

void StartToFirstPlayableFrame(benchmark::State& state)
{
    FullGame full;
    full.game.Quit();
    for (auto _ : state) {
        state.PauseTiming();
        full.game.Reset();
        state.ResumeTiming();
        full.game.Start();
    }
}
BENCHMARK(StartToFirstPlayableFrame)->Unit(benchmark::kMillisecond);

/// The longest frame of a switch to each look of factory, the first time (its templates are built) and the second.
void WorldSwitch(benchmark::State& state)
{
    for (auto _ : state) {
        FullGame full;
        full.game.Run(180);
        full.game.Restart();
        for (const char* visit : {"first_ms", "again_ms"}) {
            double longest = 0;
            for (int world = 1; world <= 3; ++world) {
                FactoryMgr::Instance().Switch(world);
                for (int frame = 0; frame < 180; ++frame)
                    longest = std::max(longest, MicrosecondsOf([&] { full.game.Frame(); }));
            }
            state.counters[visit] = longest / 1000;
        }
    }
}
BENCHMARK(WorldSwitch)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace tide
