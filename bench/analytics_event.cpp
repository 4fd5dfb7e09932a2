// One analytics event recorded, as the main thread pays for it: the line is made and queued;
// the file write happens on the back-end's own thread.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/sdk/analytics/AnalyticsSdk.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PrefStore.h"
#include "game/analytics/AnalyticHelper.h"
#include "services/analytics/AnalyticControl.h"

namespace {

// Analytics recording into a fresh temporary data folder for the benchmark's lifetime.
class TempAnalytics {
public:
    TempAnalytics() {
        Engine::Log::SetEcho(false);
        std::string tmpl = (std::filesystem::temp_directory_path() / "tavix-bench-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) std::abort();
        dir_ = tmpl;
        Engine::DataFolder::SetPath(dir_);
        Engine::PrefStore::SetCurrent(Engine::PrefStore::InMemory());
        Tavix::AnalyticControl::Init({{"API_KEY", "ABCDEFGHIJ0123456789"}});
    }
    ~TempAnalytics() {
        Engine::AnalyticsSdk::Shutdown();
        Engine::DataFolder::SetPath({});
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

private:
    std::filesystem::path dir_;
};

// Spreads the events so the writer keeps up, as in play (a few events a second at most); the
// pause is not timed.
void Drain(benchmark::State& state, int64_t every) {
    if (state.iterations() % every == 0) {
        state.PauseTiming();
        Engine::AnalyticsSdk::Flush();
        state.ResumeTiming();
    }
}

void BM_ButtonActionEvent(benchmark::State& state) {
    TempAnalytics analytics;
    for (auto _ : state) {
        AnalyticHelper::ReportButtonAction(AnalyticHelper::EventNames::INGAME_ACTION,
                                           AnalyticHelper::InGameActions::use_bomb);
        Drain(state, 1000);
    }
}
BENCHMARK(BM_ButtonActionEvent);

void BM_StageContinueEvent(benchmark::State& state) {
    TempAnalytics analytics;
    for (auto _ : state) {
        AnalyticHelper::ReportGameContinue(GameMode::Stage, 17, AnalyticHelper::ContinueTypes::ad);
        Drain(state, 1000);
    }
}
BENCHMARK(BM_StageContinueEvent);

void BM_CustomException(benchmark::State& state) {
    TempAnalytics analytics;
    const std::string trace = "Game.Store.Save (System.String path) [0x0001] in /src/Game/Store.cs:42";
    for (auto _ : state) {
        Tavix::AnalyticControl::RecordCustomException("IOException", "Disk full", trace);
        Drain(state, 1000);
    }
}
BENCHMARK(BM_CustomException);

}  // namespace

BENCHMARK_MAIN();
