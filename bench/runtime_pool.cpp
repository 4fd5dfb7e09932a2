// Object pool: one spawn and one recycle of a pooled copy of a 20-object template.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "runtime/pool/ObjectPool.h"

namespace {

using Tavix::ObjectPool;

// Times taking one object from a pool and giving it back. The registered template builds a root
// with 19 children, each of the 20 carrying a Tile whose OnEnable does a little countable work.
// The pool is created before the loop, so its setup is not timed.
struct Tile : Engine::Component {
    int enables = 0;
    void OnEnable() override { ++enables; }
};

void BM_PoolSpawnRecycle20ObjectTemplate(benchmark::State& state) {
    Engine::Log::SetEcho(false);
    Engine::World world;
    Engine::Resources::RegisterTemplate("Bench/Piece", [] {
        auto* root = Engine::GameObject::Create("built");
        root->AddComponent<Tile>();
        for (int i = 0; i < 19; ++i) Engine::GameObject::Create("part", root->transform())->AddComponent<Tile>();
        return root;
    });
    auto templ = Engine::Resources::Load<Engine::Prefab>("Bench/Piece");
    auto* board = Engine::GameObject::Create("board");
    // Each copy is recycled before the next spawn, so the loop never has more than one out at a
    // time.
    ObjectPool::CreatePool(templ, 8);
    for (auto _ : state) {
        Engine::GameObject* go = ObjectPool::Spawn(templ, board->transform());
        ObjectPool::Recycle(go);
    }
    state.SetLabel("goal <= 5 us per spawn + recycle");
}
BENCHMARK(BM_PoolSpawnRecycle20ObjectTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
