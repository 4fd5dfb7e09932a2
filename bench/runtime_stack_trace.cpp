// Stack-trace condensing, which runs on the main thread after a failure: the time grows in
// proportion to the trace, also on lines built to make a backtracking matcher retry every split.
#include <benchmark/benchmark.h>

#include <string>

#include "runtime/device/DeviceUtil.h"

namespace {

void BM_CondenseFrameLine(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    const std::string line = "  at Game.Board.Merge (" + std::string(n, 'x') + ") [0x0001c] in /build/Game/Board.cs:118";
    for (auto _ : state) benchmark::DoNotOptimize(Tavix::DeviceUtil::ParseStackTraceToString(line));
    state.SetComplexityN(state.range(0));
    state.SetLabel("goal: linear in the line; 1,200 characters well under 1 ms");
}
BENCHMARK(BM_CondenseFrameLine)->RangeMultiplier(4)->Range(64, 16384)->Complexity(benchmark::oN);

void BM_CondenseAdversarialLine(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    const std::string line = "a.b(" + std::string(n, ')') + " " + std::string(n, '/');
    for (auto _ : state) benchmark::DoNotOptimize(Tavix::DeviceUtil::ParseStackTraceToString(line));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_CondenseAdversarialLine)->RangeMultiplier(4)->Range(64, 16384)->Complexity(benchmark::oN);

}  // namespace
BENCHMARK_MAIN();
