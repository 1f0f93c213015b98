/*
 * Times two steps of saving over a store of a thousand keys: replacing one text, and flushing
 * after a single number has changed.
 */
#include "engine/core/Singleton.h"
#include "engine/services/Preferences.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

namespace tide {
namespace {

/// About as many keys as a long game leaves.
void FillStore()
{
    for (int key = 0; key < 1000; ++key)
        Preferences::SetInt(std::to_string(key) + "_MissionTarget", key);
}

void SetSavedText(benchmark::State& state)
{
    FillStore();
    size_t turn = 0;
    // The text alternates so that every call brings a new value and cannot pass as an unchanged
    // one.
    for (auto _ : state)
        Preferences::SetString("1_Gold", ++turn % 2 ? "1234567890123456789" : "1234567890123456790");
    Singletons::DestroyAll();
}
BENCHMARK(SetSavedText);

void FlushSave(benchmark::State& state)
{
    const TempFolder folder;
    Preferences::Open(folder.Path());
    FillStore();
    int turn = 0;
    for (auto _ : state) {
        // A fresh number each time leaves something to write for every flush.
        Preferences::SetInt("turn", ++turn);
        Preferences::Flush();
    }
    // The store goes before the folder, which is removed on return.
    Singletons::DestroyAll();
}
BENCHMARK(FlushSave)->UseRealTime()->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tide
