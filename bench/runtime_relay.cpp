// Relay dispatch cost: eight listeners, member functions and small lambdas, no allocation per call.
#include <benchmark/benchmark.h>

#include "runtime/signals/Relay.h"

namespace {

using Tavix::Relays::Listener;
using Tavix::Relays::Relay;

// Compares the cost of one relay dispatch to eight listeners in three forms: member functions,
// lambdas holding one pointer, and lambdas with a larger capture. Each benchmark registers its
// listeners before timing and then dispatches a rising number, which each listener adds to its own
// Sink. The sinks are declared before the relay, so they outlive the listeners that point at them.
struct Sink {
    int total = 0;
    void Add(int v) { total += v; }
};

void BM_RelayDispatch8MemberListeners(benchmark::State& state) {
    Sink sinks[8];
    Relay<int> relay;
    for (auto& s : sinks) relay.AddListener(Listener<int>(&s, &Sink::Add));
    int v = 0;
    for (auto _ : state) {
        relay.Dispatch(++v);
        benchmark::DoNotOptimize(sinks[0].total);
    }
    state.SetLabel("goal <= 100 ns per dispatch");
}
BENCHMARK(BM_RelayDispatch8MemberListeners);

void BM_RelayDispatch8LambdaListeners(benchmark::State& state) {
    Sink sinks[8];
    Relay<int> relay;
    for (auto& s : sinks) relay.AddListener(Listener<int>(&s, [p = &s](int v) { p->total += v; }));
    int v = 0;
    for (auto _ : state) {
        relay.Dispatch(++v);
        benchmark::DoNotOptimize(sinks[0].total);
    }
    state.SetLabel("goal <= 100 ns per dispatch");
}
BENCHMARK(BM_RelayDispatch8LambdaListeners);

// Listeners whose state does not fit inline pay a reference count per call.
void BM_RelayDispatch8HeapListeners(benchmark::State& state) {
    Sink sinks[8];
    Relay<int> relay;
    for (auto& s : sinks) {
        // Four longs plus the pointer come to 40 bytes where long and pointers take 8, which makes
        // the capture too big to be stored inline. Reading pad[0] puts the array to use; it adds 1
        // to each value.
        long pad[4] = {1, 2, 3, 4};
        relay.AddListener(Listener<int>(&s, [p = &s, pad](int v) { p->total += v + static_cast<int>(pad[0]); }));
    }
    int v = 0;
    for (auto _ : state) {
        relay.Dispatch(++v);
        benchmark::DoNotOptimize(sinks[0].total);
    }
    state.SetLabel("goal <= 100 ns per dispatch");
}
BENCHMARK(BM_RelayDispatch8HeapListeners);

}  // namespace

BENCHMARK_MAIN();
