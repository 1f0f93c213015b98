// What one tick of fully upgraded factories costs, and how that grows with their number.
#include "support/SimulationTest.h"

#include <benchmark/benchmark.h>

namespace tide {
namespace {

template <class Row>
void AddRow(int key, Row row)
{
    RefTable<Row>::Instance().cacheMap.try_emplace(key, std::move(row));
}

struct BusyFactories : SimulationTest {
    using SimulationTest::Tick, SimulationTest::FrameTime;
    void TestBody() override {}

    explicit BusyFactories(int count)
    {
        for (int id = static_cast<int>(RefWorld::Rows().size()) + 1; id <= count; ++id)
            AddFactory(id);
        Start();
        for (auto& [id, factory] : FactoryMgr::Instance().factoryDic)
            UpgradeFully(factory);

        constexpr int WarmUpFrames = 180 * 60; // until every belt is loaded
        for (int frame = 0; frame < WarmUpFrames; ++frame)
            Tick(FrameTime);
    }

    /// Its levels are copied from the first factory's.
    static void AddFactory(int id)
    {
        AddRow(id, RefWorld{.Index = id, .StartFactory = id, .EndFactory = id});
        AddRow(id, RefLine{.LineIndex = 1, .FactoryID = id});
        for (int floor = 5 * id - 4; floor <= 5 * id; ++floor)
            AddRow(floor, RefFloor{{}, {.Factory = id}, floor});
    }
};

void TickFactories(benchmark::State& state)
{
    const BusyFactories factories(static_cast<int>(state.range(0)));
    for (auto _ : state)
        factories.Tick(BusyFactories::FrameTime);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(TickFactories)->Arg(6)->Arg(15)->Arg(30)->Arg(60)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tide
