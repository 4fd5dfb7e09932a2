// Frame-loop costs: component updates and routine resumption.
#include <benchmark/benchmark.h>

#include "engine/core/Component.h"
#include "engine/core/World.h"

using namespace Engine;

namespace {

// The updates of Spinner and Counter do next to no work, so the time measured is mostly the loop
// reaching 2000 components.
class Spinner : public Component {
public:
    float angle = 0;
    void Update() override { angle += 0.5f; }
};

class Counter : public Component {
public:
    int n = 0;
    void Update() override { ++n; }
};

class Host : public Component {};

void BM_Update1000ObjectsWith2Components(benchmark::State& state) {
    World world;
    for (int i = 0; i < 1000; ++i) {
        auto* go = GameObject::Create("obj");
        go->AddComponent<Spinner>();
        go->AddComponent<Counter>();
    }
    // An untimed step first, so that first-frame work stays out of the figure.
    world.Step(1.0f / 60);
    for (auto _ : state) world.Step(1.0f / 60);
    state.SetLabel("goal <= 50 us per frame");
}
BENCHMARK(BM_Update1000ObjectsWith2Components)->Unit(benchmark::kMicrosecond);

void BM_10000RoutinesOnSharedWait(benchmark::State& state) {
    World world;
    // Static, so the lambda can name it without a capture and all routines wait on the same
    // object. They start together, and 0.1 s is six steps of 1/60 s, so they come due together
    // about every sixth step; the mean mixes those frames with waiting ones.
    static const WaitSeconds shared(0.1f);
    auto* host = GameObject::Create("host")->AddComponent<Host>();
    auto loop = []() -> Routine {
        for (;;) co_await shared;
    };
    for (int i = 0; i < 10000; ++i) host->StartRoutine(loop());
    for (auto _ : state) world.Step(1.0f / 60);
    state.SetLabel("goal <= 0.5 ms per frame");
}
BENCHMARK(BM_10000RoutinesOnSharedWait)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
