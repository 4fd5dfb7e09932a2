/*
 * Runs a board piece from Init to Release: its identity, its tweened motions, its animation states
 * and its save text. A motion starts in NewMotion, which stores the tween in tweenMove, and
 * normally ends in EndMotionWith, which clears isPlayingTween before calling back. The row-by-row
 * fall is different: Drop and DropTo call each other, and a listener must move the cell between
 * rows. Animations keep their own completion and play number, apart from the tweens. Callbacks
 * hold a Ref and test it, since the piece may be gone by the time they run.
 */
#include "game/units/UnitBase.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <utility>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/SortingGroup.h"
#include "engine/tween/Tweens.h"
#include "game/model/GameModel.h"
#include "runtime/pool/ObjectPool.h"
#include "runtime/pool/ObjectPoolExtensions.h"
#include "ui/animation/AnimationEndListener.h"

using Engine::Vector3;

// The counters are shared by all pieces, so hashes are unique only until ResetInitialHash starts
// them again from 1. Pieces that live through a reset keep their old hash and may then match a new
// piece.
int UnitBase::HASH_ID = 1;
int UnitBase::ACTION_ID = 1;

namespace {

constexpr float kHalfCell = 0.5f;  // board cells lie one world unit apart
constexpr float kFar = 1000.0f;    // far beyond the view on the open sides

// Text longer than the buffer is cut by snprintf and can't overrun it.
std::string TwoDecimals(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
    return buf;
}

// stoi stops at the first character that isn't a digit and would read "12ab" as 12, so the used
// length is checked as well. A number too large for int leaves stoi as std::out_of_range, not
// std::invalid_argument.
int ParseWhole(const std::string& text) {
    size_t used = 0;
    int v = std::stoi(text, &used, 10);
    if (used != text.size()) throw std::invalid_argument("not a whole number: " + text);
    return v;
}

}  // namespace

// Null when there is no game object. ToString tests for that; the motions use the result directly
// and need an attached piece.
Engine::Transform* UnitBase::tr() const { return gameObject() ? gameObject()->transform() : nullptr; }

std::string UnitBase::ToString() const {
    Vector3 p = tr() ? tr()->localPosition() : Vector3{};
    std::string name = gameObject() ? gameObject()->name() : std::string();
    return name + "[" + std::to_string(x) + "," + std::to_string(y) + " (" + TwoDecimals(p.x) + "," +
           TwoDecimals(p.y) + ")]";
}

// The order matters: SetGridPos and RecalcBottom read the model, and RecalcBottom also passes the
// new hash and the cell to it, so all of these are set first.
void UnitBase::Init(int level_, GameModel* model_, int x_, int y_) {
    model = model_;
    hash = HASH_ID++;
    IncrActionId();
    SetLevel(level_);
    SetGridPos(x_, y_);
    RecalcBottom();
    isDirty = false;
    PlayAnim(ANIM_STATE_IDLE);
}

// Both ids take the same fresh number, so of two pieces numbered here the one with the higher id
// acted later.
void UnitBase::IncrActionId() {
    actionId = ACTION_ID;
    orderId = ACTION_ID;
    ++ACTION_ID;
}

// Sets a given id without advancing ACTION_ID, so the next IncrActionId may hand out the same
// number.
void UnitBase::SetActionId(int actionId_, bool withOrderId) {
    actionId = actionId_;
    if (withOrderId) orderId = actionId_;
}

void UnitBase::SetSortingOrder(int order) {
    sortingOrder_ = order;
    if (auto* g = sortingGroup.get()) g->sortingOrder = order;
}

// The group's own value wins when there is a group; the stored copy answers only when there is
// none.
int UnitBase::sortingOrder() const {
    auto* g = sortingGroup.get();
    return g ? g->sortingOrder : sortingOrder_;
}

// The model is handed the piece itself, so x and y are written before the drag limits are asked
// for. Without a model the old limits stay.
void UnitBase::SetGridPos(int x_, int y_) {
    x = x_;
    y = y_;
    if (!model) return;
    dragLimitLeft = model->GetLeftLimit(*this, isDraggable());
    dragLimitRight = model->GetRightLimit(*this, isDraggable());
}

void UnitBase::SetLevel(int level_) {
    level = level_;
    UpdateLevel();
}

// Does nothing by default; a kind whose level can grow overrides it and can use AddLevel.
void UnitBase::IncrLevel(int, int) {}

// A negative limit means no cap: level 5 plus 3 becomes 7 with limit 7, but 8 with limit -1.
void UnitBase::AddLevel(int amount, int limit) {
    long long sum = static_cast<long long>(level) + amount;  // no overflow on absurd amounts
    if (limit >= 0 && sum > limit) sum = limit;
    level = static_cast<int>(std::clamp<long long>(sum, INT32_MIN, INT32_MAX));
    UpdateLevel();
    IncrActionId();
}

// A piece of kind number 2, level 5, in column 3 and row 4 gives "2;5:3:4". With forceLevelUp the
// text becomes "2;6:3:4", while the piece itself keeps level 5.
std::string UnitBase::GetSerializedData(bool forceLevelUp) const {
    return std::to_string(static_cast<int>(type())) + ";" + std::to_string(forceLevelUp ? level + 1 : level) + ":" +
           std::to_string(x) + ":" + std::to_string(y);
}

// Expects the text without the kind: if "2;5:3:4" arrives whole, ParseWhole refuses "2;5". All
// three numbers are read before Init runs, so a bad text leaves the piece unchanged.
void UnitBase::SetSerializedData(const std::string& data, GameModel* model_) {
    size_t a = data.find(':');
    size_t b = a == std::string::npos ? a : data.find(':', a + 1);
    if (b == std::string::npos || data.find(':', b + 1) != std::string::npos)
        throw std::invalid_argument("piece text needs level:x:y, got " + data);
    int lv = ParseWhole(data.substr(0, a));
    int px = ParseWhole(data.substr(a + 1, b - a - 1));
    int py = ParseWhole(data.substr(b + 1));
    Init(lv, model_, px, py);
}

// Finds the landing row and its height together. Drop compares the piece's position with bottomY,
// so this has to run again once the cell or the board below has changed.
void UnitBase::RecalcBottom() {
    if (!model) return;
    bottom = model->GetBottom(x, y, hash, isDraggable());
    bottomY = model->GetRealY(bottom);
}

// ---- animation states ------------------------------------------------------------------------

void UnitBase::PlayAnim(const std::string& animState, Action onFinished, float delay) {
    // A new animation cuts the one playing short; what that one was to do at its end still
    // happens, first, so that no merge or level-up is lost.
    while (Action cut = std::exchange(animFinished_, nullptr)) {
        // The new number makes the cut animation's end callback do nothing if it still arrives.
        // The loop is there because cut() may itself start an animation with a completion of its
        // own.
        ++animPlay_;
        cut();
    }
    Tavix::AnimationEndListener* a = anim.get();
    // Without a listener component nothing can report an end, so the completion runs at once,
    // inside this call, and the delay is ignored.
    if (!a) {
        isPlayingAnim = false;
        if (onFinished) onFinished();
        return;
    }
    Engine::Ref<UnitBase> self(this);
    // Idle and the two drop states use neither onFinished nor delay; only the last branch stores a
    // completion.
    if (animState == ANIM_STATE_IDLE) {
        ClearMotion_Anim();
        isPlayingAnim = false;
    } else if (animState == ANIM_STATE_DROP) {
        isPlayingAnim = true;
        // The drop runs in two parts and then returns to idle. isPlayingAnim is cleared after the
        // first part, so the closing show no longer counts as moving.
        a->Play(animState, [self] {
            UnitBase* u = self.get();
            if (!u) return;
            u->isPlayingAnim = false;
            if (auto* l = u->anim.get())
                l->Play(ANIM_STATE_DROP_SHOW, [self] {
                    if (UnitBase* v = self.get()) v->PlayAnim(ANIM_STATE_IDLE);
                });
        });
    } else if (animState == ANIM_STATE_DROP_AUTO) {
        // Leaves isPlayingAnim alone, so this animation by itself doesn't make isMoving() true.
        a->Play(animState, [self] {
            if (UnitBase* u = self.get()) u->ClearMotion_Anim();
        });
    } else {
        ClearMotion_Anim();
        isPlayingAnim = true;
        // The callback carries its own play number and acts only while that is still the current
        // one; a late end from an older play can't finish a newer one.
        const uint64_t play = ++animPlay_;
        animFinished_ = std::move(onFinished);
        a->Play(delay, animState, [self, play] {
            UnitBase* u = self.get();
            if (!u || u->animPlay_ != play) return;
            u->isPlayingAnim = false;
            // The field is emptied before the call, so a completion that starts another animation
            // isn't taken for a cut one and run a second time.
            if (Action f = std::exchange(u->animFinished_, nullptr)) f();
        }, 1.0f);
    }
}

void UnitBase::ClearMotion_Anim() {
    Tavix::AnimationEndListener* a = anim.get();
    if (!a) return;
    a->Stop();
    a->Play(ANIM_STATE_IDLE, nullptr);
}

// ---- motions ---------------------------------------------------------------------------------

Engine::Sequence& UnitBase::NewMotion() {
    isPlayingTween = true;
    tweenMove = Engine::Tweens::NewSequence();
    tweenMove.SetTarget(static_cast<const Engine::Object*>(this));
    return tweenMove;
}

// The flag is cleared before then runs, so a callback sees a resting piece and may start a new
// motion without having its flag wiped afterwards. With act false the action id stays as it was.
void UnitBase::EndMotionWith(bool act, Action then) {
    Engine::Ref<UnitBase> self(this);
    tweenMove.OnComplete([self, act, then = std::move(then)] {
        UnitBase* u = self.get();
        if (!u) return;
        if (act) u->IncrActionId();
        u->isPlayingTween = false;
        if (then) then();
    });
}

// Moves x and y as separate tweens, which leaves z alone, and scales from the same moment. The
// motion lasts as long as the longer of the two durations.
void UnitBase::MoveAndShrink(Vector3 pos, float moveDuration, const Engine::EaseCurve& moveEase, float scale,
                             float scaleDuration, const Engine::EaseCurve& scaleEase) {
    Engine::Transform* t = tr();
    NewMotion()
        .Insert(0, Engine::Tweens::LocalMoveX(t, pos.x, moveDuration).SetEase(moveEase))
        .Insert(0, Engine::Tweens::LocalMoveY(t, pos.y, moveDuration).SetEase(moveEase))
        .Insert(0, Engine::Tweens::Scale(t, scale, scaleDuration).SetEase(scaleEase));
}

// Rows count downward, so y + 1 is the row just below the piece.
float UnitBase::GetDropPosY() const { return model ? model->GetRealY(y + 1) : 0.0f; }

// Falls one row at a time until the piece reaches bottomY. A piece in row 2 with bottom 4 runs
// DropTo twice, then raises the finished signal. When it's already down, that signal is raised
// inside this call.
void UnitBase::Drop() {
    ClearMotion_Tween();
    RecalcBottom();
    if (tr()->localPosition().y <= bottomY) {
        isPlayingTween = false;
        RaiseDropFinished();
        return;
    }
    DropTo(GetDropPosY());
}

void UnitBase::DropTo(float pos) {
    NewMotion().Insert(0, Engine::Tweens::LocalMoveY(tr(), pos, tweenDropDuration).SetEase(tweenDropEase));
    Engine::Ref<UnitBase> self(this);
    // One row is done: tell the play screen (which moves the cell), then fall on.
    tweenMove.OnComplete([self] {
        // isPlayingTween stays true between rows; Drop clears it on landing. The dropped signal
        // must bring the cell one row down, because the next target is worked out from y.
        UnitBase* u = self.get();
        if (!u) return;
        u->IncrActionId();
        u->RaiseDropped();
        // Looked up again because a listener of the dropped signal may have destroyed the piece.
        if (UnitBase* v = self.get()) v->Drop();
    });
}

// One fall to the given height however many rows it spans, with a single new action id at the end
// and no dropped signal on the way.
void UnitBase::FallDropTo(float pos) {
    NewMotion().Insert(0, Engine::Tweens::LocalMoveY(tr(), pos, tweenDropDuration).SetEase(tweenDropEase));
    Engine::Ref<UnitBase> self(this);
    EndMotionWith(true, [self] {
        if (UnitBase* u = self.get()) u->RaiseDropFinished();
    });
}

void UnitBase::ForceDropTo(Vector3 pos, Action onFinished) {
    Engine::Transform* t = tr();
    Vector3 to{pos.x, pos.y, t->localPosition().z};
    NewMotion().Insert(0, Engine::Tweens::LocalMove(t, to, tweenMoveDuration).SetEase(tweenMoveEase));
    // Coins and chests don't collect others, so only the remaining kinds watch the rows they pass.
    if (!isCoinOrChest() && model) {
        // Rows are looked at once each, from the first row the piece overlaps below its own cell
        // down to the one reached: a piece between two rows already covers the lower one.
        auto firstRow = std::make_shared<int>(model->GetGridY(t->localPosition().y, true) + 1);
        Engine::Ref<UnitBase> self(this);
        tweenMove.OnUpdate([self, firstRow] {
            UnitBase* u = self.get();
            if (!u || !u->model) return;
            int r = u->model->GetGridY(u->tr()->localPosition().y, false);
            if (r < *firstRow) return;
            // One frame may cover several rows. If row 3 is next and the piece has reached row 5,
            // rows 3, 4 and 5 are looked at and 6 becomes the next.
            for (int row = *firstRow; row <= r; ++row) {
                UnitBase* other = u->model->GetUnitByHash(u->model->GetCell(u->x, row));
                if (!other) continue;
                if (other->type() == UnitType::Coin) u->_onHitCoin.Dispatch(other);
                else if (other->type() == UnitType::Chest) u->_onHitChest.Dispatch(other);
                // The listener may have destroyed this piece, so the loop must not touch u again
                // before this test.
                if (!self.get()) return;
            }
            *firstRow = r + 1;
        });
    }
    EndMotionWith(true, std::move(onFinished));
}

void UnitBase::InitialDrop(float delay, Action onFinished) {
    ClearMotion_Tween();
    RecalcBottom();
    Engine::Transform* t = tr();
    Vector3 p = t->localPosition();
    // Starts nine rows above the piece's own cell, so a piece for row 4 begins at the height of
    // row -5. Pieces in a column fall the same distance and keep their spacing.
    float top = model ? model->GetRealY(y - 9) : p.y;
    t->localPosition({p.x, top, p.z});
    InitialDropTo(model ? model->GetRealY(y) : p.y, delay, std::move(onFinished));
    // The fall starts high above the board: until it lands, the piece shows only inside the
    // board, not over the screen's top bar.
    Engine::Transform* board = t->parent();
    if (auto* g = sortingGroup.get(); g && model && board) {
        // Half a cell above the centre of row 0 is the board's top edge, converted here from board
        // space to world space.
        const float edge = board->TransformPoint({0, model->GetRealY(0) + kHalfCell, 0}).y;
        g->clip = Engine::Rect::MinMaxRect(-kFar, -kFar, kFar, edge);
    }
}

void UnitBase::InitialDropTo(float toY, float delay, Action onFinished) {
    NewMotion().Insert(delay, Engine::Tweens::LocalMoveY(tr(), toY, tweenInitialDropDuration)
                                  .SetEase(tweenInitialDropEase));
    Engine::Ref<UnitBase> self(this);
    EndMotionWith(true, [self, then = std::move(onFinished)] {
        // The clip is lifted before the completion runs, so the callback finds the landed piece
        // fully visible.
        if (UnitBase* u = self.get())
            if (auto* g = u->sortingGroup.get()) g->clip.reset();
        if (then) then();
    });
}

// The callback gets true after a real move and false when the piece was already within 0.01 on all
// axes. In the second case it runs inside this call, and the piece still takes a new action id.
void UnitBase::MoveTo(Vector3 pos, std::function<void(bool)> onFinished) {
    Engine::Transform* t = tr();
    Vector3 p = t->localPosition();
    if (std::fabs(p.x - pos.x) <= 0.01f && std::fabs(p.y - pos.y) <= 0.01f && std::fabs(p.z - pos.z) <= 0.01f) {
        IncrActionId();
        isPlayingTween = false;
        if (onFinished) onFinished(false);
        return;
    }
    NewMotion()
        .Insert(0, Engine::Tweens::LocalMoveX(t, pos.x, tweenMoveDuration).SetEase(tweenMoveEase))
        .Insert(0, Engine::Tweens::LocalMoveY(t, pos.y, tweenMoveDuration).SetEase(tweenMoveEase));
    EndMotionWith(true, [onFinished = std::move(onFinished)] {
        if (onFinished) onFinished(true);
    });
}

// Passes act as false, so a piece that merges away keeps its last action id; both Kill forms do
// the same.
void UnitBase::MergeTo(Vector3 pos, Action onFinished) {
    MoveAndShrink(pos, tweenMergeMoveDuration, tweenMergeMoveEase, tweenMergeScale, tweenMergeScaleDuration,
                  tweenMergeScaleEase);
    EndMotionWith(false, std::move(onFinished));
}

void UnitBase::Kill(float delay) {
    NewMotion().Insert(delay, Engine::Tweens::Scale(tr(), tweenKillScale, tweenKillScaleDuration)
                                  .SetEase(tweenKillScaleEase));
    EndMotionWith(false, nullptr);
}

void UnitBase::Kill(Vector3 pos, Action onFinished) {
    MoveAndShrink(pos, tweenKillMoveDuration, tweenKillMoveEase, tweenKillScale, tweenKillScaleDuration,
                  tweenKillScaleEase);
    EndMotionWith(false, std::move(onFinished));
}

// ---- pause and resume (item mode) ------------------------------------------------------------

void UnitBase::PauseTween() {
    isPausedTween = true;
    if (tweenMove) {
        tweenMoveElapsed = tweenMove.Elapsed(true);
        tweenMove.Kill();
    }
}

void UnitBase::ResumeTween() {
    isPausedTween = false;
    if (!tweenMove) {
        Engine::Log::Error("[FAILED] ResumeTween():: " + ToString() + " (" + GetSerializedData(false) + ")");
        return;
    }
    tweenMove.Goto(tweenMoveElapsed, true);
}

// The saved time counts from the start of a fall, so the piece goes back to its cell, starts the
// fall again and is moved ahead to that time. A one-second row paused at 0.4 goes on from 0.4.
// When Drop finds the piece already landed, tweenMove is empty and nothing is sought.
void UnitBase::ResumeFromCell() {
    isPausedTween = false;
    if (model) tr()->localPosition({model->GetRealX(x), model->GetRealY(y), 0.0f});
    Drop();
    if (tweenMove) tweenMove.Goto(tweenMoveElapsed, true);
}

// With a new landing row the saved time belongs to a fall of another length, so the piece falls on
// from where it hangs.
void UnitBase::FallResumeTween() {
    if (model && model->GetBottom(x, y, hash, isDraggable()) != bottom) {
        isPausedTween = false;
        Drop();
        return;
    }
    ResumeFromCell();
}

// ---- clearing and release --------------------------------------------------------------------

void UnitBase::ClearMotion_Tween() {
    // Leaves isPlayingTween alone; the callers either start a new motion or clear the flag
    // themselves.
    if (tweenMove) tweenMove.Kill();
    tweenMove = Engine::Sequence();
    if (auto* g = sortingGroup.get()) g->clip.reset();  // only a fall in from above is clipped
}

void UnitBase::ClearMotion() {
    ClearMotion_Tween();
    ClearMotion_Anim();
    // Stopped, not cut short by another animation: its completion never runs.
    animFinished_ = nullptr;
    // A new play number keeps an end callback of the stopped animation from acting on the piece.
    ++animPlay_;
    isPlayingTween = false;
    isPlayingAnim = false;
    isPausedTween = false;
}

void UnitBase::Release() {
    Engine::GameObject* go = gameObject();
    if (!go || isDestroyed()) return;
    // Both tests are needed: a piece that never came from a pool isn't spawned but may still be
    // active, and it must be released normally the first time.
    if (!Tavix::ObjectPool::IsSpawned(go) && !go->activeSelf()) {
        Engine::Log::Warning("Release():: already released, ignored: " + ToString());
        return;
    }
    ClearMotion();
    // The same copy may be taken from the pool again, and former listeners would otherwise hear
    // the next piece's signals.
    for (UnitRelay* r : {&_onDropped, &_onDropFinished, &_onHitCoin, &_onHitChest}) r->RemoveAll();
    if (model) {
        // A pooled copy must never be found on the board again.
        auto same = [this](const Engine::Ref<UnitBase>& r) { return r.get() == this; };
        std::erase_if(model->units, same);
        std::erase_if(model->removedUnits, same);
        if (model->currUnit.get() == this) model->currUnit.reset();
    }
    // A copy from a pool goes back to it; any other piece is only deactivated.
    Tavix::ObjectPoolExtensions::Recycle(go);
}

// Resets only the counters. Call it when no earlier piece is left on a board, or GetUnitByHash
// could meet two pieces with one hash.
void UnitBase::ResetInitialHash() {
    HASH_ID = 1;
    ACTION_ID = 1;
}
