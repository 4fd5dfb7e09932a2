// The board logic of one turn with every motion completed at once: a full 5 x 7 board of 35
// crates that merges in a cascade until it rests (goal: at most 0.2 ms CPU per cascade), and the
// running-game text of a full board written and read back (goal: at most 20 us).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "content/templates/BoardTemplates.h"
#include "content/templates/GameTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/PrefStore.h"
#include "game/environment/GameEnvironment.h"
#include "game/save/SavedGame.h"
#include "game/units/UnitBase.h"
#include "runtime/pool/PrefabUtil.h"
#include "screens/play/PanelGame.h"

namespace {

struct Board {
    Engine::World world;
    PanelGame* game = nullptr;

    Board() {
        Engine::Log::SetEcho(false);
        Engine::PrefStore::SetCurrent(Engine::PrefStore::InMemory());
        GameTemplates::Register();
        Engine::GameObject* root = Tavix::PrefabUtil::Instantiate(std::string(BoardTemplates::kBoardScene));
        Engine::GameObject* go = Engine::GameObject::Create("PanelGame");
        go->SetActive(false);
        game = go->AddComponent<PanelGame>();
        game->env = root->GetComponent<GameEnvironment>();
        game->model = std::make_unique<GameModel>(game->env->grid());
        game->skipAnimations = true;
        game->stage = 1;
        game->goal = 30;
        game->unitLevelMin = 1;
        game->unitLevelMax = 4;
    }
    // 35 crates whose levels pair up row by row, so that merges free cells and pull the rest down.
    void Fill() {
        game->RemoveUnits(-1);
        UnitBase::ResetInitialHash();
        const GameModel& m = *game->model;
        for (int y = 0; y < m.gridRows(); ++y)
            for (int x = 0; x < m.gridCols(); ++x) game->PlaceUnit(UnitType::Block, 1 + (y + x / 2) % 4, x, y);
    }
};

void BM_CascadeOf35(benchmark::State& state) {
    Board b;
    int passes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        b.Fill();
        state.ResumeTiming();
        passes = b.game->ResolveBoardNow();
        benchmark::DoNotOptimize(passes);
    }
    state.counters["passes"] = passes;
    state.counters["left"] = static_cast<double>(b.game->model->units.size());
}
BENCHMARK(BM_CascadeOf35)->Unit(benchmark::kMicrosecond);

void BM_SaveTextOfAFullBoard(benchmark::State& state) {
    SavedGame g;
    g.stage = 12;
    g.goal = 21;  // above every crate on the board, as a saved game that can be read back
    g.score = 123456;
    g.currUnit = UnitData(UnitType::Block, 9, 2, 0);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 5; ++x) g.units.emplace_back(x == 4 ? UnitType::Coin : UnitType::Block, 10 + x + y, x, y);
    g.queue = {UnitData(UnitType::LevelUpTop, 1), UnitData(UnitType::Coin, 3), UnitData(UnitType::Block, 11)};
    g.guestId = 7;
    g.reviveCount = 1;
    const BoardGrid grid(7, 5, 1.0f);
    for (auto _ : state) {
        std::string text = g.Write();
        SavedGame back = SavedGame::Read(text, grid);
        benchmark::DoNotOptimize(back);
    }
}
BENCHMARK(BM_SaveTextOfAFullBoard)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
