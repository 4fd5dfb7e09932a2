/*
 * Builds the board of a stage and keeps it supplied with pieces. MakeStage works out the goal,
 * derives the block level range from it, then either puts one piece in hand or drops a settled,
 * shuffled board; the callers shown here clear the old screen state with ResetEnv first. Spawning
 * ends in PlaceUnit, which ties together the pooled object, its grid cell, the model's list and
 * levelMax. The hand, the preview and the rewards for combos and chests share unitQueue, and
 * asking for the next piece may itself add one to it.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/analytics/AnalyticHelper.h"
#include "game/app/G.h"
#include "game/app/Game.h"
#include "game/data/GameData.h"
#include "game/effects/PrefabPool.h"
#include "game/environment/GameEnvironment.h"
#include "game/settings/GameSettings.h"
#include "game/turn/BoardSettle.h"
#include "game/units/UnitBase.h"
#include "screens/play/PanelGame.h"

// The goal rises by one per stage but stops one above the last cleared goal. With initialGoalB at
// 9 and a last cleared goal of 9, stage 1 gives 9, stage 2 gives 10 and stage 3 still gives 10.
// The sums run in long long so that a very large stage cannot overflow before the smaller value is
// taken.
int PanelGame::GetGoalLevel(int stage_) const {
    GameSettings* s = GameSettings::instance();
    const int lastCleared = GameData::instance()->GetLastClearedGoal(s->initialGoalA());
    return static_cast<int>(std::min<long long>(static_cast<long long>(stage_) + s->initialGoalB() - 1,
                                                static_cast<long long>(lastCleared) + 1));
}

// At the largest int the stage stays as it is, because adding one would overflow.
int PanelGame::NextStage(int stage_) {
    return stage_ < std::numeric_limits<int>::max() ? stage_ + 1 : stage_;
}

// Reads the goal member, so goal must be set before this call. Stage 1 keeps the initial range
// whatever its goal is. With a threshold of 10, a goal of 12, initial levels 1 to 5 and a
// decrement of 1, d is 2 and the range becomes 2 to 7.
void PanelGame::SetupUnitLevelRange(int stage_) {
    unitLevelMin = env->initialBlockLevelMin();
    unitLevelMax = env->initialBlockLevelMax();
    if (stage_ != 1 && goal > env->condGoalIncrBlockLevel()) {
        const int d = goal - env->condGoalIncrBlockLevel();
        unitLevelMin = env->initialBlockLevelMin() + d - env->blockLevelMinDecr();
        unitLevelMax = env->initialBlockLevelMax() + d;
    }
    unitLevelOffset = unitLevelMin - 1;
}

void PanelGame::MakeStage(int stage_, std::vector<UnitData> remainUnits, int unitLevel) {
    UnitBase::ResetInitialHash();
    stage = stage_;
    goal = GetGoalLevel(stage);
    GameData::instance()->SetLastPlayedGoal(goal);
    SetupUnitLevelRange(stage);
    env->SetGoal(goal);

    // Blocks below the new range are dropped from the queue and from the carried-over board;
    // coins, chests and other kinds stay, since their level is not a block level.
    std::erase_if(unitQueue, [this](const UnitData& d) { return d.type == UnitType::Block && d.level < unitLevelMin; });
    std::erase_if(remainUnits, [this](const UnitData& d) { return d.type == UnitType::Block && d.level < unitLevelMin; });
    model->units.clear();

    // An empty list, also one emptied by the filter above, starts with a single piece in hand. A
    // unitLevel of 0 takes that piece from the queue, any other value forces a block of that
    // level.
    if (remainUnits.empty()) {
        UnitBase* piece = SpawnUnitLevel(unitLevel, model->centerCol, true);
        model->currUnit = piece;
        if (piece) {
            piece->Drop();
            GameData::instance()->AddEarnedUnit(piece->level);
        }
        SaveGameStatus();
    } else {
        // Kinds are shuffled apart from their cells: the board keeps its settled shape while types
        // and levels change places. Both lists are paired by index below, hence the size check and
        // the smaller count.
        std::vector<std::pair<UnitType, int>> kinds;
        for (const UnitData& d : remainUnits) kinds.emplace_back(d.type, d.level);
        random.Shuffle(kinds);
        const std::vector<UnitData> positions = BoardSettle::Settle(remainUnits, model->gridRows(), model->gridCols());
        if (positions.size() != remainUnits.size()) Engine::Log::Error("remainUnits.Count != positions.Count");

        const int cols = model->gridCols();
        // One start delay per column, evenly spaced and then shuffled. With 5 columns between 0
        // and 0.5 the delays are 0, 0.1, 0.2, 0.3 and 0.4; the upper end itself is not reached.
        std::vector<float> delays;
        for (int i = 0; i < cols; ++i)
            delays.push_back(tweenNextRandomMin +
                             static_cast<float>(i) * (tweenNextRandomMax - tweenNextRandomMin) / static_cast<float>(cols));
        random.Shuffle(delays);

        std::vector<std::pair<UnitBase*, float>> spawned;
        const size_t n = std::min(positions.size(), kinds.size());
        for (size_t i = 0; i < n; ++i) {
            const UnitData& at = positions[i];
            UnitBase* u = SpawnUnit(kinds[i].first, kinds[i].second, at.x, at.y, false);
            if (!u) continue;
            float& columnDelay = delays[static_cast<size_t>(at.x)];
            spawned.emplace_back(u, columnDelay);
            // The next piece of the same column starts no earlier than this one.
            columnDelay += random.RandomRangeFloat(0.0f, tweenNextRandomStep);
        }
        Engine::Ref<PanelGame> self(this);
        auto settleTurn = [self] {
            if (PanelGame* p = self.get()) p->CheckMove(nullptr).Forget();
        };
        if (skipAnimations) {
            // The falls' completions take new action ids in the order they would land.
            std::vector<std::pair<UnitBase*, float>> byLanding = spawned;
            std::stable_sort(byLanding.begin(), byLanding.end(),
                             [](const auto& a, const auto& b) { return a.second < b.second; });
            for (auto& [u, d] : byLanding) u->IncrActionId();
            settleTurn();
        } else {
            // CheckMove hangs on the last spawned piece alone, so it is started once for the whole
            // board. With nothing spawned there is no fall to carry it, and it is called directly.
            for (size_t i = 0; i < spawned.size(); ++i)
                spawned[i].first->InitialDrop(spawned[i].second,
                                              i + 1 == spawned.size() ? UnitBase::Action(settleTurn) : nullptr);
            if (spawned.empty()) settleTurn();
        }
    }

    model->ReorderUnits(model->currUnit.get(), true);
    // Counted after the spawning, so that a chest carried over from the previous board is seen.
    const bool noChest = std::none_of(model->units.begin(), model->units.end(), [](const Engine::Ref<UnitBase>& r) {
        return r.get() && r->type() == UnitType::Chest;
    });
    env->StartChestTime(noChest);
    SaveGameStatus();
    isClear = false;
    isReady = true;
    AnalyticHelper::ReportGameStart(Game::mode, GameData::instance()->GetCurrPlayingGoal());
    WaitFirstEndOfMovingAsync().Forget();
}

// The flag makes a second call for the same clear do nothing. The save comes while the goal block
// is still on the board: it is stored as goalUnit, and a restart at this point leads on to the
// following stage.
void PanelGame::NextStage() {
    if (waitNextStage) return;
    waitNextStage = true;
    ResetEnv(false, true);
    SaveGameStatus();
    FlowStageClear();
}

// The pieces must be read out before the board is rebuilt. RevivedBoard is also what
// SaveRevivedGame stores, so both start from the same trimming; change the rule there and not
// here.
void PanelGame::RetryStage() {
    G::usePausePanel = true;
    Game::isStarted = true;
    ResetEnv(true, false);
    std::vector<UnitData> blocks = RemoveUnits(-1);
    PrefabPool::instance()->Clear();
    MakeStage(stage, RevivedBoard(std::move(blocks)), 0);
}

// Sorting by level first makes the removal take the lowest blocks: with an amount of 0.5 and 7
// blocks, 3.5 is floored to 3 and the 4 highest stay. After settling, rows 0 to 3 of the centre
// column are emptied, which leaves room where new pieces enter.
std::vector<UnitData> PanelGame::RevivedBoard(std::vector<UnitData> blocks) const {
    std::stable_sort(blocks.begin(), blocks.end(), [](const UnitData& a, const UnitData& b) { return a.level < b.level; });
    const auto drop = static_cast<size_t>(std::floor(env->removeUnitAmount() * static_cast<float>(blocks.size())));
    blocks.erase(blocks.begin(), blocks.begin() + static_cast<std::ptrdiff_t>(std::min(drop, blocks.size())));
    std::vector<UnitData> settled = BoardSettle::Settle(blocks, model->gridRows(), model->gridCols());
    std::erase_if(settled, [this](const UnitData& d) { return d.x == model->centerCol && d.y <= 3; });
    return settled;
}

// Saving must come first: the board is then taken down and RestoreGameStatus rebuilds it from the
// stored text.
void PanelGame::ReloadStage() {
    SaveGameStatus();
    G::usePausePanel = true;
    Game::isStarted = true;
    ResetEnv(true, false);
    RemoveUnits(-1);
    PrefabPool::instance()->Clear();
    RestoreGameStatus(false);
}

std::vector<UnitData> PanelGame::RemoveUnits(int goal_) {
    pendingMotions.clear();
    return model->RemoveUnits(goal_);
}

// Prefers columns free in both rows 1 and 2, and falls back to those free in row 1 only. If column
// 1 has only row 1 free and column 2 has both, the answer is 2; without column 2 it is 1, or -1
// when the flag is set. The centre column gets no special treatment.
int PanelGame::ChooseItemColumn(bool exceptCenterTop) {
    std::vector<int> open1, open2;
    for (int x = 0; x < model->gridCols(); ++x) {
        if (model->GetCell(x, 1) >= 1) continue;
        open1.push_back(x);
        if (model->GetCell(x, 2) < 1) open2.push_back(x);
    }
    const std::vector<int>& from = !open2.empty() ? open2 : open1;
    if (open2.empty() && (exceptCenterTop || open1.empty())) return -1;
    return from[static_cast<size_t>(random.RandomRange(0, static_cast<int>(from.size()) - 1))];
}

// Coins, chests and LevelUpTop pieces ignore the given column and choose their own. The queue
// entry goes only after the piece exists, so a failed spawn leaves it waiting at the front.
UnitBase* PanelGame::SpawnUnit(UnitType type, int level, int x, int y, bool removeNextQueue) {
    if (x == -1) return nullptr;
    if (type == UnitType::Coin || type == UnitType::Chest || type == UnitType::LevelUpTop) {
        x = ChooseItemColumn(type == UnitType::LevelUpTop);
        if (x == -1) {
            Engine::Log::Error("SpawnUnit({type}):: x == -1");
            return nullptr;
        }
    }
    UnitBase* u = PlaceUnit(type, level, x, y);
    if (!u) return nullptr;
    if (type == UnitType::Block && !skipAnimations) env->PlayAnim_Spawn();
    if (removeNextQueue) RemoveNextUnit(type, level);
    return u;
}

// Places a piece exactly where it is told, without sound, animation or queue change, which is why
// restoring a saved game calls it directly. The cell holds the piece's hash, and a negative row
// leaves the grid untouched. A block at goal level lifts levelMax to the goal, which makes
// CanInteraction refuse further moves.
UnitBase* PanelGame::PlaceUnit(UnitType type, int level, int x, int y) {
    UnitBase* u = PrefabPool::instance()->SpawnUnit(type, env->canvas(), {model->GetRealX(x), model->GetRealY(y), 0.0f});
    if (!u) return nullptr;
    u->Init(level, model.get(), x, y);
    u->onDropped().AddListener({this, &PanelGame::OnDropped});
    u->onDropFinished().AddListener({this, &PanelGame::OnDropFinished});
    u->onHitCoin().AddListener({this, &PanelGame::HitCoin});
    u->onHitChest().AddListener({this, &PanelGame::HitChest});
    if (y >= 0) model->grids[static_cast<size_t>(y)][static_cast<size_t>(x)] = u->hash;
    if (type == UnitType::Block) levelMax = std::max({levelMax, unitLevelMin, level});
    model->units.emplace_back(u);
    if (Engine::GameObject* go = u->gameObject())
        go->name(std::string(UnitTypeName(type)) + ":" + std::to_string(level));
    return u;
}

UnitBase* PanelGame::SpawnUnit(UnitType type, int level, int x, bool removeNextQueue) {
    return SpawnUnit(type, level, x, 0, removeNextQueue);
}

UnitBase* PanelGame::SpawnUnit(const UnitData& data, int x, bool removeNextQueue) {
    return SpawnUnit(data.type, data.level, x, 0, removeNextQueue);
}

UnitBase* PanelGame::SpawnUnit(int x, bool removeNextQueue) {
    return SpawnUnit(GetNextUnit(false), x, removeNextQueue);
}

UnitBase* PanelGame::SpawnUnitLevel(int level, int x, bool removeNextQueue) {
    if (level == 0) return SpawnUnit(x, removeNextQueue);
    return SpawnUnit(UnitType::Block, level, x, 0, removeNextQueue);
}

// New entries go to the front, so the latest added is played first. The preview is refreshed
// through GetNextUnit(true), which appends a block if the queue holds none: a coin added to an
// empty queue leaves coin, block.
UnitData PanelGame::AddNextUnit(const UnitData& data, bool clearOthers) {
    if (clearOthers) unitQueue.clear();
    unitQueue.insert(unitQueue.begin(), data);
    env->ShowNextUnit(GetNextUnit(true));
    return data;
}

// Only a front entry of the same type and level is removed, so a piece that did not come from the
// queue normally leaves it alone.
void PanelGame::RemoveNextUnit(UnitType type, int level) {
    if (!unitQueue.empty() && unitQueue.front().type == type && unitQueue.front().level == level)
        unitQueue.erase(unitQueue.begin());
    env->ShowNextUnit(GetNextUnit(true));
}

// Not a plain read: a missing piece is drawn and stored, so that repeated calls and the preview
// agree on it. The detour through AddNextUnit ends after one round, because the block just
// inserted satisfies the call for a block.
UnitData PanelGame::GetNextUnit(bool onlyBlockType) {
    if (!onlyBlockType) {
        if (unitQueue.empty()) return AddNextUnit(UnitData(UnitType::Block, GetNextBlockUnitLevel()), false);
        return unitQueue.front();
    }
    for (const UnitData& d : unitQueue)
        if (d.type == UnitType::Block) return d;
    unitQueue.emplace_back(UnitType::Block, GetNextBlockUnitLevel());
    return unitQueue.back();
}

int PanelGame::GetNextBlockUnitLevel() {
    // A goal of 2 or less would leave no level at all; the lowest level stands in.
    const int hi = std::max(unitLevelMin, std::min(goal - 2, unitLevelMax));
    int blocks = 0;
    for (const auto& r : model->units)
        if (r.get() && r->type() == UnitType::Block) ++blocks;
    if (blocks < 30) return random.RandomRange(unitLevelMin, hi);
    // The bonus is 50 below goal 12, then falls by one per goal, 46 at goal 15, and stays at 30
    // from goal 31 on.
    const int bonus = goal < 12 ? 50 : 50 - std::min(20, goal - 11);
    if (bonus < 1) return random.RandomRange(unitLevelMin, hi);
    std::vector<int> found;
    const UnitBase* curr = model->currUnit.get();
    for (int x = 0; x < model->gridCols(); ++x)
        for (int y = model->gridRows() - 1; y >= 0; --y) {
            const UnitBase* u = model->GetUnit(x, y);
            if (!u || u->type() != UnitType::Block || u == curr) continue;
            if (std::find(found.begin(), found.end(), u->level) == found.end()) found.push_back(u->level);
            break;
        }
    std::vector<int> weights;
    int sum = 0;
    for (int lv = unitLevelMin; lv <= hi; ++lv) {
        // Levels found on the board are likelier. For levels 1 to 4 with only level 2 found and a
        // bonus of 50, the weights are 100, 150, 100, 100, so level 2 comes up in 150 of 450
        // draws.
        const int w = 100 + (std::find(found.begin(), found.end(), lv) != found.end() ? bonus : 0);
        weights.push_back(w);
        sum += w;
    }
    return unitLevelMin + random.RandomChoice(weights, sum);
}

// Levels are given relative to the current range: with unitLevelMin at 3 the offset is 2, so level
// 5 becomes 3. Pieces below the range are left out.
std::vector<int> PanelGame::GetUnitLevels() const {
    std::vector<int> out;
    for (const auto& r : model->units)
        if (const UnitBase* u = r.get(); u && u->level >= unitLevelMin) out.push_back(u->level - unitLevelOffset);
    return out;
}

// The amount travels as the coin's level. LevelUpTop is added second and therefore comes out
// before the coin. Saving last keeps both rewards in the stored queue.
void PanelGame::OnCombo(int amount) {
    if (!skipAnimations) env->SpawnComboEffect(pivotComboMessage.get());
    AddNextUnit(UnitData(UnitType::Coin, amount), false);
    Sfx("SFX_drop_coin");
    if (env->CanSpawnLevelUpTop()) AddNextUnit(UnitData(UnitType::LevelUpTop, 1), false);
    SaveGameStatus();
}

void PanelGame::OnChest() {
    AddNextUnit(UnitData(UnitType::Chest, 1), false);
    Sfx("SFX_drop_chest");
    env->StopChestTime();
    SaveGameStatus();
}
