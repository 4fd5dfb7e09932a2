/*
 * Carries a released piece through its turn up to the next spawn. OnDropFinished fixes the piece
 * in a column and starts CheckMove, which lets RunPasses alternate DropUnit and CheckHit until
 * neither changes the board; EndTurnDecide then ends the game, clears the stage or spawns a piece.
 * CheckItemUse runs the same passes after an item. Follow-ups of motions go through Deferred into
 * pendingMotions, and FlushMotions runs them in the order they were requested. With skipAnimations
 * set they are queued at once, so both modes share one path. Removed units stay in
 * model->removedUnits until ClearRemovedUnits releases them.
 */
#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/analytics/AnalyticHelper.h"
#include "game/data/GameData.h"
#include "game/environment/GameEnvironment.h"
#include "game/units/UnitBase.h"
#include "runtime/device/VibrationControl.h"
#include "screens/play/PanelGame.h"
#include "services/analytics/AnalyticControl.h"
#include "ui/navigation/UINavigationController.h"
#include "ui/sound/SoundUtil.h"

namespace {

// The unit must not be null, since its type and level are read directly; only the current and kept
// units may be missing, and they print as NULL.
std::string ItemModeText(const GameModel& m, const UnitBase* unit) {
    auto name = [](const UnitBase* u) { return u ? u->ToString() : std::string("NULL"); };
    return name(unit) + "[" + std::string(UnitTypeName(unit->type())) + ":" + std::to_string(unit->level) +
           "]):: CURR=" + name(m.currUnit.get()) + " / KEEP=" + name(m.keepedUnit());
}

}  // namespace

Tavix::UINavigationController* PanelGame::navigator() const {
    if (auto* nav = navigationController.get()) return nav;
    return Tavix::UINavigationController::instance();
}

void PanelGame::ToggleBlocker(bool on) {
    if (auto* nav = navigator()) nav->ToggleBlockerPanel(on);
}

void PanelGame::Sfx(const std::string& name) const {
    if (!skipAnimations) Tavix::SoundUtil::PlaySFX(name);
}

void PanelGame::Vibrate(bool strong) const {
    if (!skipAnimations) Tavix::VibrationControl::Vibrate(strong ? Tavix::VibrationStyle::HEAVY : Tavix::VibrationStyle::MEDIUM);
}

// The callback runs even when no effect is shown, and then synchronously inside this call, so a
// caller must have its own state ready before calling.
void PanelGame::SpawnVfxEffect(VfxEffectType type, Engine::Vector3 pos, int level, std::function<void()> onFinished) {
    if (skipAnimations || !env) {
        if (onFinished) onFinished();
        return;
    }
    env->SpawnVfxEffect(type, pos, level, std::move(onFinished));
}

// The pointer is compared as well as the hash, so a unit whose hash now finds a different object
// does not count as being on the board.
bool PanelGame::IsOnBoard(const UnitBase* unit) const {
    // The model finds a hash among its board list only.
    return unit && unit->hash > 0 && model->GetUnitByHash(unit->hash) == unit;
}

// Takes the unit out of play but does not release it: it moves to removedUnits, where its
// animation can still be waited for. A second call for the same unit finds it off the board and
// returns false, so it is not listed twice.
bool PanelGame::RemoveFromBoard(UnitBase* unit) {
    if (!IsOnBoard(unit)) return false;
    // The cell is cleared only while it still holds this unit's hash; another unit may have taken
    // it since, and that entry must survive.
    if (model->GetCell(unit->x, unit->y) == unit->hash)
        model->grids[static_cast<size_t>(unit->y)][static_cast<size_t>(unit->x)] = 0;
    std::erase_if(model->units, [unit](const Engine::Ref<UnitBase>& r) { return r.get() == unit; });
    if (model->currUnit.get() == unit) model->currUnit.reset();
    model->removedUnits.emplace_back(unit);
    return true;
}

void PanelGame::ClearRemovedUnits() {
    // The list is emptied before the first release, so the loop walks a local list that nothing
    // called from ReleaseUnit can change.
    std::vector<Engine::Ref<UnitBase>> leaving = std::move(model->removedUnits);
    model->removedUnits.clear();
    for (auto& r : leaving) model->ReleaseUnit(r.get());
}

// Returns a function that queues fn instead of running it. The sequence number is taken here, when
// the motion is requested, not when it completes: if motion 7 completes after motion 8, the queue
// holds 8, 7 and FlushMotions still runs 7 first. Nothing is queued once the panel reference is
// empty.
std::function<void()> PanelGame::Deferred(std::function<void()> fn) {
    Engine::Ref<PanelGame> me(this);
    const uint64_t seq = ++motionSeq;
    return [this, me, seq, fn = std::move(fn)] {
        if (me) pendingMotions.emplace_back(seq, fn);
    };
}

// With animations skipped, the completion is queued before this returns but not yet run, so the
// caller can finish its own step first. Without a completion there is nothing to wait for, and the
// unit is never marked as playing.
void PanelGame::PlayUnitAnim(UnitBase* unit, const char* state, std::function<void()> then, float delay) {
    if (skipAnimations) {
        if (!then) return;
        // Counts as playing until its completion runs, as the animated piece would.
        unit->isPlayingAnim = true;
        Engine::Ref<UnitBase> self(unit);
        Deferred([self, then = std::move(then)] {
            if (UnitBase* u = self.get()) u->isPlayingAnim = false;
            then();
        })();
        return;
    }
    unit->PlayAnim(state, then ? Deferred(std::move(then)) : nullptr, delay);
}

// Moves only the transform; the caller must already have updated the grid and the unit's grid
// position, as DropUnit does.
void PanelGame::MoveUnitTo(UnitBase* unit, int x, int y) {
    Engine::Transform* t = unit->transform();
    Engine::Vector3 to(model->GetRealX(x), model->GetRealY(y), t->localPosition().z);
    Engine::Ref<UnitBase> self(unit);
    // The fall takes its new action id with the pass, not when its tween happens to end.
    std::function<void()> done = Deferred([self] {
        UnitBase* u = self.get();
        if (!u) return;
        u->isPlayingTween = false;
        u->IncrActionId();
    });
    if (skipAnimations) {
        t->localPosition(to);
        unit->isPlayingTween = true;
        done();
        return;
    }
    unit->ClearMotion_Tween();
    unit->isPlayingTween = true;
    unit->tweenMove = Engine::Tweens::NewSequence();
    unit->tweenMove.SetTarget(static_cast<const Engine::Object*>(unit));
    unit->tweenMove.Insert(0, Engine::Tweens::LocalMove(t, to, unit->tweenMoveDuration).SetEase(unit->tweenMoveEase));
    // Between the end of the tween and the next flush the unit itself may no longer count as
    // moving, but the entry queued by done() keeps IsAnyMoving true, so the new action id is not
    // overlooked.
    unit->tweenMove.OnComplete([self, done] {
        UnitBase* u = self.get();
        if (!u) return;
        u->isPlayingTween = false;
        done();
        u->PlayAnim(UnitBase::ANIM_STATE_DROP_AUTO);
    });
}

// Runs one round of queued completions and tells whether there was one. The queue is moved out
// first because a completion may append to pendingMotions, which would invalidate the loop's
// iterators.
bool PanelGame::FlushMotions() {
    if (pendingMotions.empty()) return false;
    auto ready = std::move(pendingMotions);
    pendingMotions.clear();
    std::stable_sort(ready.begin(), ready.end(), [](const auto& l, const auto& r) { return l.first < r.first; });
    // Completions may begin further motions (a merge's level-up animation): those run next round.
    for (auto& [seq, fn] : ready)
        if (fn) fn();
    return true;
}

bool PanelGame::IsAnyMoving() const {
    if (!pendingMotions.empty()) return true;
    for (const auto& r : model->units)
        if (UnitBase* u = r.get(); u && u->isMoving()) return true;
    return false;
}

// Hits the coins and chests in column x on the rows that the unit overlaps at its present height.
// Coins and chests collect nothing themselves.
void PanelGame::CollectOverlapped(UnitBase* unit, int x) {
    if (unit->isCoinOrChest()) return;
    const float py = unit->transform()->localPosition().y;
    for (int row : env->GetOverlapGridY(py, env->GetGridY(py, false))) {
        UnitBase* o = model->GetUnit(x, row);
        if (!o || o == unit) continue;
        if (o->type() == UnitType::Coin) HitCoin(o);
        else if (o->type() == UnitType::Chest) HitChest(o);
    }
}

// Brings the grid in line with where the unit's transform now is. Units already removed, destroyed
// or still in their recorded cell need no change.
void PanelGame::OnDropped(UnitBase* unit) {
    if (model->isItemMode() && unit) Engine::Log::Warning("OnDropped(" + ItemModeText(*model, unit));
    ClearRemovedUnits();
    if (!unit || unit->isDestroyed() || !IsOnBoard(unit)) return;
    const Engine::Vector3 p = unit->transform()->localPosition();
    const int col = model->GetGridX(p.x);
    const int row = model->GetGridY(p.y, false);
    if (col == unit->x && row == unit->y) return;
    CollectOverlapped(unit, col);
    // Checked after collecting, so that it sees the cell as the hits left it. An occupied cell is
    // not overwritten: the unit then keeps its old grid position.
    if (model->GetCell(col, row) != 0) return;
    if (model->GetCell(unit->x, unit->y) == unit->hash)
        model->grids[static_cast<size_t>(unit->y)][static_cast<size_t>(unit->x)] = 0;
    model->grids[static_cast<size_t>(row)][static_cast<size_t>(col)] = unit->hash;
    unit->SetGridPos(col, row);
}

void PanelGame::OnDropFinished(UnitBase* unit) {
    if (model->isItemMode() && unit) Engine::Log::Warning("OnDropped(" + ItemModeText(*model, unit));
    dragging = dragStarted = touchGestureFired = false;
    model->currUnit.reset();
    if (!unit || unit->isDestroyed()) return;
    unit->ClearMotion();
    PlayUnitAnim(unit, UnitBase::ANIM_STATE_DROP, nullptr);
    // The effect is placed before the snap below, so it appears where the piece was let go and not
    // at the column's centre line.
    SpawnVfxEffect(VfxEffectType::Drop, unit->transform()->localPosition());
    Engine::Vector3 p = unit->transform()->localPosition();
    const int col = std::clamp(model->GetGridX(p.x), 0, model->gridCols() - 1);
    p.x = model->GetRealX(col);
    unit->transform()->localPosition(p);
    CollectOverlapped(unit, col);
    if (col != unit->x) {
        if (!unit->isCoinOrChest())
            if (UnitBase* o = model->GetUnit(col, unit->y)) {
                if (o->type() == UnitType::Coin) HitCoin(o);
                else if (o->type() == UnitType::Chest) HitChest(o);
            }
        if (model->GetCell(unit->x, unit->y) == unit->hash)
            model->grids[static_cast<size_t>(unit->y)][static_cast<size_t>(unit->x)] = 0;
        // A piece above the board has a negative row and owns no cell. Without this test a row of
        // -1 would turn into a huge size_t index.
        if (unit->y >= 0) model->grids[static_cast<size_t>(unit->y)][static_cast<size_t>(col)] = unit->hash;
        unit->SetGridPos(col, unit->y);
    }
    Sfx("SFX_block_drop");
    if (!skipAnimations) Tavix::VibrationControl::Vibrate(Tavix::VibrationStyle::LIGHT);
    // Nobody awaits this task, so CheckMove has to handle its own errors through RecoverTurn.
    CheckMove(unit).Forget();
}

// Snaps the dragged piece to a column and moves its hash along in the grid. The column is clamped:
// on a board of 5 columns, index 6 becomes 4 and -1 becomes 0.
void PanelGame::OnDragged(UnitBase* unit) {
    if (!unit) return;
    Engine::Vector3 p = unit->transform()->localPosition();
    const int col = std::clamp(model->GetGridX(p.x), 0, model->gridCols() - 1);
    p.x = model->GetRealX(col);
    unit->transform()->localPosition(p);
    if (col == unit->x) return;
    if (unit->y >= 0) {
        CollectOverlapped(unit, col);
        if (model->GetCell(unit->x, unit->y) == unit->hash)
            model->grids[static_cast<size_t>(unit->y)][static_cast<size_t>(unit->x)] = 0;
        model->grids[static_cast<size_t>(unit->y)][static_cast<size_t>(col)] = unit->hash;
    }
    unit->SetGridPos(col, unit->y);
}

bool PanelGame::DropUnit() {
    dragging = dragStarted = touchGestureFired = false;
    bool moved = false;
    const int rows = model->gridRows();
    // Rows go from the bottom up so that a whole stack falls in one pass. With 6 rows and units in
    // rows 2 and 3 over empty rows 4 and 5, the one in row 3 lands in 5 and frees its cell, then
    // the one in row 2 lands in 4. From the top down, the upper unit would find row 3 occupied and
    // stay.
    for (int r = rows - 2; r >= 0; --r)
        for (int c = 0; c < model->gridCols(); ++c) {
            UnitBase* u = model->GetUnit(c, r);
            if (!u) continue;
            // The run stops at the bottom row: nothing falls into the spare row below the board.
            int t = r;
            while (t + 1 <= rows - 1 && model->GetCell(c, t + 1) <= 0) ++t;
            if (t == r || t == u->y) continue;
            model->grids[static_cast<size_t>(r)][static_cast<size_t>(c)] = 0;
            model->grids[static_cast<size_t>(t)][static_cast<size_t>(c)] = u->hash;
            u->SetGridPos(c, t);
            MoveUnitTo(u, c, t);
            moved = true;
        }
    return moved;
}

// Returns once neither board units nor removed units move and no completion is queued, then
// reorders the units and saves. It yields at least once, even on a board at rest.
Engine::Task<> PanelGame::WaitEndOfMovingAsync() {
    // The copy ties this wait to the token that was current when it began, even if turnToken is
    // assigned again meanwhile.
    const Engine::CancelToken token = turnToken;
    for (;;) {
        co_await Engine::Tasks::Yield(token);
        // Skipped motions end at once: their rounds run back to back.
        if (skipAnimations)
            while (FlushMotions()) {
            }
        int a = 0, b = 0;
        for (const auto& r : model->units)
            if (UnitBase* u = r.get(); u && u->isMoving()) ++a;
        for (const auto& r : model->removedUnits)
            if (UnitBase* u = r.get(); u && u->isMoving()) ++b;
        // The board acts only once every motion of the round has ended.
        if (a + b == 0 && FlushMotions()) continue;
        // Removed units are released only when all of them have stopped, though units on the board
        // may still be moving.
        if (b == 0 && !model->removedUnits.empty()) ClearRemovedUnits();
        if (a + b == 0) break;
    }
    model->ReorderUnits(nullptr, false);
    SaveGameStatus();
}

// A hit can open gaps and a fall can bring units together, so the pair repeats until one full
// round does neither.
Engine::Task<> PanelGame::RunPasses() {
    int changed;
    do {
        changed = 0;
        if (DropUnit()) {
            ++changed;
            co_await WaitEndOfMovingAsync();
        }
        if (CheckHit()) {
            ++changed;
            co_await WaitEndOfMovingAsync();
        }
    } while (changed > 0);
}

// The synchronous counterpart of RunPasses. It waits for no tween or animation, so it settles only
// completions that are already queued, as they are with skipAnimations set. The result counts
// changing steps, not rounds: a fall and a hit, then a fall alone, then a quiet round give 3. It
// neither saves nor decides the end of the turn.
int PanelGame::ResolveBoardNow() {
    int passes = 0;
    auto settle = [this] {
        while (FlushMotions()) {
        }
        ClearRemovedUnits();
    };
    settle();
    for (;;) {
        int changed = 0;
        if (DropUnit()) {
            ++changed;
            settle();
        }
        if (CheckHit()) {
            ++changed;
            settle();
        }
        if (changed == 0) break;
        passes += changed;
    }
    model->ReorderUnits(nullptr, false);
    return passes;
}

namespace {
// Compares the merge count with the one taken before the turn, so only a merge made during this
// turn completes the tutorial step. Clearing the flag keeps it from being reported again.
void FirstMerge(PanelGame& p, int mergeCountBefore) {
    if (!p.needCheckTutorialFirstMerge || GameData::instance()->GetMergeCount() == mergeCountBefore) return;
    p.needCheckTutorialFirstMerge = false;
    GameData::instance()->SetTutorialFlag("first_merge");
    AnalyticHelper::ReportTutorialAction(AnalyticHelper::TutorialTypes::first_merge, false);
}
}  // namespace

Engine::Task<> PanelGame::CheckMove(UnitBase* unit) {
    Engine::Ref<UnitBase> dropped(unit);
    try {
        ToggleBlocker(true);
        // Read before any pass runs, because FirstMerge needs the count from before the turn's
        // merges.
        const int mergeCount = GameData::instance()->GetMergeCount();
        isWaitingDropAndHit = true;
        currDroppedUnit = dropped;
        if (IsAnyMoving()) co_await WaitEndOfMovingAsync();
        co_await RunPasses();
        env->UpdateCombo();
        co_await WaitEndOfMovingAsync();
        ToggleBlocker(false);
        isWaitingDropAndHit = false;
        currDroppedUnit.reset();
        FirstMerge(*this, mergeCount);
        model->CalcActionIds();
        SaveGameStatus();
        EndTurnDecide();
    } catch (const Engine::TaskCanceled&) {
        // The screen is gone: nothing of it may be touched.
        throw;
    } catch (const std::exception& e) {
        RecoverTurn(e, "CheckMove");
    }
}

// The order of the checks decides ties: a dead board loses even if the goal was reached on the
// same turn, and a reached goal wins even if the centre column is blocked.
void PanelGame::EndTurnDecide() {
    if (model->CheckDead()) {
        OnGameOver();
        return;
    }
    if (goal == levelMax) {
        OnStageClear();
        return;
    }
    if (!model->IsEmptyCol(model->centerCol, true)) {
        OnGameOver();
        return;
    }
    UnitBase* piece = nullptr;
    // Only a block that cannot be placed, or an empty queue, ends the game. With a coin ahead of a
    // block and no column for the coin, the coin is dropped and the block is tried next.
    for (;;) {
        piece = SpawnUnit(model->centerCol, true);
        if (piece || unitQueue.empty()) break;
        const UnitData head = unitQueue.front();
        if (head.type == UnitType::Block) break;
        // A reward piece with no open column is given up, so that the next block can come.
        Engine::Log::Warning("EndTurn():: no column for " + std::string(UnitTypeName(head.type)) + ":" +
                             std::to_string(head.level) + ", dropped from the queue");
        RemoveNextUnit(head.type, head.level);
    }
    if (!piece) {
        OnGameOver();
        return;
    }
    model->currUnit = piece;
    piece->Drop();
    GameData::instance()->AddEarnedUnit(piece->level);
    SaveGameStatus();
    model->ReorderUnits(piece, true);
    CheckPanelQueue();
}

void PanelGame::RecoverTurn(const std::exception& e, const char* where) {
    const std::string reason = std::string(where) + ":: " + e.what();
    Engine::Log::Error(reason);
    Tavix::AnalyticControl::RecordCustomException("TurnError", reason, std::string());
    // The blocker and the waiting flags are reset before anything that may throw, so that input
    // returns even if the recovery below fails. Queued completions belong to the broken turn and
    // are discarded.
    ToggleBlocker(false);
    isWaitingDropAndHit = false;
    isWaitItemAction = false;
    currDroppedUnit.reset();
    pendingMotions.clear();
    try {
        if (model->isItemMode()) model->ExitItemMode(true, false);
        model->CalcActionIds();
        SaveGameStatus();
        // Play goes on from the saved board: a piece in hand unless the board cannot take one.
        if (!model->currUnit && isReady && !isClear && !waitNextStage) EndTurnDecide();
    } catch (const std::exception& again) {
        Engine::Log::Error(std::string(where) + ":: recovery failed: " + again.what());
    }
}

// Unlike CheckMove, this normally ends without a spawn, since the piece in hand stays the current
// one. It first waits until isWaitItemAction is cleared, then resolves the board.
Engine::Task<> PanelGame::CheckItemUse() {
    const Engine::CancelToken token = turnToken;
    try {
        ToggleBlocker(true);
        const int mergeCount = GameData::instance()->GetMergeCount();
        isWaitingDropAndHit = true;
        currDroppedUnit.reset();
        while (isWaitItemAction) co_await Engine::Tasks::Yield(token);
        co_await WaitEndOfMovingAsync();
        co_await RunPasses();
        env->UpdateCombo();
        co_await WaitEndOfMovingAsync();
        ToggleBlocker(false);
        isWaitingDropAndHit = false;
        currDroppedUnit.reset();
        FirstMerge(*this, mergeCount);
        SaveGameStatus();
        if (model->CheckDead()) {
            // Item mode is left before the end screens are called, so neither starts with it still
            // active.
            model->ExitItemMode(false, true);
            OnGameOver();
        } else if (goal == levelMax) {
            model->ExitItemMode(false, true);
            OnStageClear();
        } else {
            model->ExitItemMode(true, true);
            model->CalcActionIds();
            model->ReorderUnits(model->currUnit.get(), true);
            if (UnitBase* u = model->currUnit.get()) u->SetGridPos(u->x, u->y);
            CheckPanelQueue();
        }
    } catch (const Engine::TaskCanceled&) {
        throw;
    } catch (const std::exception& e) {
        RecoverTurn(e, "CheckItemUse");
    }
}

// Unlocks items once no turn is being resolved and there is a piece in hand, with one more yield
// after that.
Engine::Task<> PanelGame::WaitFirstEndOfMovingAsync() {
    const Engine::CancelToken token = turnToken;
    co_await Engine::Tasks::Yield(token);
    while (isWaitingDropAndHit || !model->currUnit) co_await Engine::Tasks::Yield(token);
    co_await Engine::Tasks::Yield(token);
    canUseItem = true;
}
