// Cost of advancing running tweens in the frame loop (goal: 1,000 tweens within 0.2 ms a frame).
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

using namespace Engine;

namespace {

// A board's worth of mixed motions: axis moves, scales and plain values, all looping forever.
void BM_Advance1000Tweens(benchmark::State& state) {
    World world;
    std::vector<float> values(250);
    for (int i = 0; i < 750; ++i) {
        auto* go = GameObject::Create("piece");
        Transform* t = go->transform();
        Tween tw = (i % 3 == 0)   ? Tweens::LocalMoveY(t, -5.0f, 1.0f + 0.001f * i)
                   : (i % 3 == 1) ? Tweens::Scale(t, 0.64f, 0.32f)
                                  : Tweens::LocalMove(t, {1, 2, 0}, 0.5f);
        tw.SetEase(static_cast<Ease>(1 + i % 31)).SetLoops(-1, LoopType::Yoyo);
    }
    for (int i = 0; i < 250; ++i)
        Tweens::To([&values, i] { return values[i]; }, [&values, i](float v) { values[i] = v; }, 1.0f, 0.7f)
            .SetEase(Ease::OutQuad)
            .SetLoops(-1, LoopType::Yoyo);
    world.Step(1.0f / 60);
    for (auto _ : state) world.Step(1.0f / 60);
    state.counters["tweens"] = Tweens::TotalPlaying();
    state.SetLabel("goal <= 200 us per frame");
}
BENCHMARK(BM_Advance1000Tweens)->Unit(benchmark::kMicrosecond);

// The same count as two-part sequences (a move and a scale together), as merging pieces use.
void BM_Advance500Sequences(benchmark::State& state) {
    World world;
    for (int i = 0; i < 500; ++i) {
        auto* go = GameObject::Create("piece");
        Transform* t = go->transform();
        auto seq = Tweens::NewSequence();
        seq.Insert(0, Tweens::LocalMoveX(t, 3.0f, 0.32f).SetEase(Ease::OutCubic));
        seq.Insert(0, Tweens::Scale(t, 0.64f, 0.32f).SetEase(Ease::InBack));
        seq.SetLoops(-1, LoopType::Yoyo);
    }
    world.Step(1.0f / 60);
    for (auto _ : state) world.Step(1.0f / 60);
    state.SetLabel("1,000 tweens in 500 sequences");
}
BENCHMARK(BM_Advance500Sequences)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
