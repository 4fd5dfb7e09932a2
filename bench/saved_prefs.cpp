// Saved preferences with check values: a write through SQLite, and a read from the cache.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/TempPrefStore.h"
#include "engine/core/Log.h"
#include "engine/storage/PrefStore.h"
#include "runtime/storage/EncryptedPlayerPrefs.h"

namespace {

using Prefs = Tavix::EncryptedPlayerPrefs;

void BM_SetIntThroughSqlite(benchmark::State& state) {
    Engine::Log::SetEcho(false);
    TempPrefStore store;
    // A store the size of a real player's: a few hundred entries.
    for (int i = 0; i < 200; ++i) Prefs::SetInt("_FILL_" + std::to_string(i), i);
    int32_t v = 0;
    for (auto _ : state) {
        Prefs::SetInt("_COIN", ++v);
    }
    if (Prefs::GetInt("_COIN", -1) != v) state.SkipWithError("value not stored");
}
BENCHMARK(BM_SetIntThroughSqlite)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

void BM_GetIntFromCache(benchmark::State& state) {
    Engine::Log::SetEcho(false);
    TempPrefStore store;
    for (int i = 0; i < 200; ++i) Prefs::SetInt("_FILL_" + std::to_string(i), i);
    Prefs::SetInt("_COIN", 12345);
    int64_t sum = 0;
    for (auto _ : state) {
        sum += Prefs::GetInt("_COIN", 0);
        benchmark::DoNotOptimize(sum);
    }
    if (sum != 12345 * static_cast<int64_t>(state.iterations())) state.SkipWithError("wrong value read");
}
BENCHMARK(BM_GetIntFromCache)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
