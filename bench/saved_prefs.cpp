// Saved preferences with check values: a write through SQLite, a read from the cache, and the
// opening of the file at start with its integrity check.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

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

// A file the size of a real player's: a few hundred values with their check values and the
// running game; closed, so the log is folded into it as after a quit.
std::filesystem::path PlayerSizedFile(const TempPrefStore& store) {
    for (int i = 0; i < 300; ++i) Prefs::SetInt("_FILL_" + std::to_string(i), i);
    Prefs::SetString("_GAMEDATA", std::string(420, 'g'));
    auto file = store.file();
    Engine::PrefStore::SetCurrent(Engine::PrefStore::InMemory());
    return file;
}

// What the game does at start: open, check in full, read every entry.
void BM_OpenStoreAtStart(benchmark::State& state) {
    Engine::Log::SetEcho(false);
    TempPrefStore store;
    const auto file = PlayerSizedFile(store);
    size_t entries = 0;
    for (auto _ : state) {
        auto opened = Engine::PrefStore::Open(file);
        entries = opened->size();
        benchmark::DoNotOptimize(entries);
    }
    if (entries < 600) state.SkipWithError("the file did not read back");
}
BENCHMARK(BM_OpenStoreAtStart)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

// The check alone on a fresh connection: 0 the quick check, 1 the full integrity check.
void BM_StoreCheckAtStart(benchmark::State& state) {
    Engine::Log::SetEcho(false);
    TempPrefStore store;
    const auto file = PlayerSizedFile(store);
    const char* sql = state.range(0) == 0 ? "PRAGMA quick_check" : "PRAGMA integrity_check";
    for (auto _ : state) {
        sqlite3* db = nullptr;
        sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) state.SkipWithError("check failed");
        sqlite3_close(db);
    }
}
BENCHMARK(BM_StoreCheckAtStart)->Arg(0)->Arg(1)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
