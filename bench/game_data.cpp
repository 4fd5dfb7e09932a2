// The board model's queries on a full board, and the player data store applying a whole reward
// (coins and both items queued, then moved into the balances) through SQLite.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/TempPrefStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/PrefStore.h"
#include "game/data/GameData.h"
#include "game/model/GameModel.h"
#include "game/units/UnitBase.h"

namespace {

// Times the board model's queries one at a time, then the application of a reward to the player
// data. FullBoard fills a model with bench units, and the benchmark's argument picks the query
// that runs in the timed loop. The two GameData benchmarks make the same three queued additions
// and one apply call on a temporary store. One times all four calls and the other only the last,
// so the gap between them is roughly the cost of queueing.
struct BenchUnit : UnitBase {
    explicit BenchUnit(UnitType k) : kind(k) {}
    UnitType type() const override { return kind; }
    UnitType kind;
};

// Every cell of a 7 x 5 board held; a coin on top of one column so the open-column tests look
// each piece up.
struct FullBoard {
    FullBoard() {
        Engine::Log::SetEcho(false);
        // The library may enter a benchmark function several times in one run; the reset gives
        // every board the same hashes.
        UnitBase::ResetInitialHash();
        for (int y = 0; y < model.gridRows(); ++y)
            for (int x = 0; x < model.gridCols(); ++x) {
                UnitType kind = (y == 1 && x == 4) ? UnitType::Coin : UnitType::Block;
                auto* u = Engine::GameObject::Create("piece")->AddComponent<BenchUnit>(kind);
                u->level = 1 + (x + y) % 5;
                u->hash = UnitBase::HASH_ID++;
                u->x = x;
                u->y = y;
                u->actionId = (x * 7 + y * 3) % 11;
                // The grid is indexed row first and holds only a hash. The unit in the list
                // carries the same hash, so the cell and the list entry must be written together.
                model.grids[y][x] = u->hash;
                model.units.emplace_back(u);
            }
        centre = model.GetUnit(2, 3);
    }
    // Declared before the model, so it exists when the constructor body creates objects and is
    // destroyed after the model.
    Engine::World world;
    GameModel model;
    UnitBase* centre = nullptr;
};

// The values run from 0 to 8 without gaps because DenseRange passes each of them as the argument.
// A new query needs a place between the two ends (or a new end in the registration) and its own
// case, or its run would time an empty loop.
enum Query { Bottom, LeftSpace, EmptyCols, Dead, ByHash, Shuffle, Around2, Limits, ActionIds };

void BM_GameModelQuery(benchmark::State& state) {
    FullBoard b;
    GameModel& m = b.model;
    int lastHash = m.grids[6][4];
    for (auto _ : state) {
        switch (static_cast<Query>(state.range(0))) {
            case Bottom: benchmark::DoNotOptimize(m.GetBottom(3, 0, 999, true)); break;
            case LeftSpace: benchmark::DoNotOptimize(m.GetLeftSpace(4, 6, true)); break;
            case EmptyCols: benchmark::DoNotOptimize(m.GetEmptyCols(0, true)); break;
            case Dead: benchmark::DoNotOptimize(m.CheckDead()); break;
            case ByHash: benchmark::DoNotOptimize(m.GetUnitByHash(lastHash)); break;
            case Shuffle: benchmark::DoNotOptimize(m.CanUseItem_Shuffle()); break;
            case Around2: benchmark::DoNotOptimize(m.GetAroundUnit(*b.centre, 2)); break;
            case Limits: benchmark::DoNotOptimize(m.GetLeftLimit(*b.centre, true) + m.GetRightLimit(*b.centre, true)); break;
            case ActionIds: m.CalcActionIds(); break;
        }
    }
}
BENCHMARK(BM_GameModelQuery)
    ->ArgName("query")
    ->DenseRange(Bottom, ActionIds)
    ->Unit(benchmark::kNanosecond);

// One reward panel's worth: coins, bombs and shuffle items queued, then applied on close.
void BM_GameDataRewardApplication(benchmark::State& state) {
    Engine::Log::SetEcho(false);
    Engine::World world;
    // Declared before the data, so the temporary store is still there when the data is destroyed.
    TempPrefStore store;
    std::unique_ptr<GameData> data = GameData::LoadDetached();
    for (auto _ : state) {
        data->IncrItem(ProductItemType::coin, 150, true);
        data->IncrItem(ProductItemType::bomb, 1, true);
        data->IncrItem(ProductItemType::levelUp, 1, true);
        data->ApplyRewardQueue();
    }
    benchmark::DoNotOptimize(data->GetCoin());
}
BENCHMARK(BM_GameDataRewardApplication)->Unit(benchmark::kMicrosecond);

// The application alone, with the queues already filled.
void BM_GameDataApplyQueues(benchmark::State& state) {
    Engine::Log::SetEcho(false);
    Engine::World world;
    TempPrefStore store;
    std::unique_ptr<GameData> data = GameData::LoadDetached();
    for (auto _ : state) {
        // The queues are refilled on every pass because the apply call moves their contents out;
        // the pause keeps that work out of the figure.
        state.PauseTiming();
        data->IncrItem(ProductItemType::coin, 150, true);
        data->IncrItem(ProductItemType::bomb, 1, true);
        data->IncrItem(ProductItemType::levelUp, 1, true);
        state.ResumeTiming();
        data->ApplyRewardQueue();
    }
    benchmark::DoNotOptimize(data->GetCoin());
}
BENCHMARK(BM_GameDataApplyQueues)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
