#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector3.h"
#include "engine/tween/EaseCurve.h"
#include "engine/tween/Tween.h"
#include "game/model/UnitData.h"
#include "game/model/UnitType.h"
#include "runtime/signals/Relay.h"

namespace Engine {
class SortingGroup;
}
namespace Tavix {
class AnimationEndListener;
}

class GameModel;

// The component every board piece carries: kind, level, cell and identity, its motions (all
// tweens of its local position or scale) and its animation states. It reads the board model but
// never writes the grid; the play screen keeps the grid in step and listens to the four relays.
class UnitBase : public Engine::Component {
public:
    using UnitRelay = Tavix::Relays::Relay<UnitBase*>;
    using UnitLink = Tavix::Relays::IRelayLink<UnitBase*>;
    using Action = std::function<void()>;

    static constexpr const char* ANIM_STATE_IDLE = "LAni_block_idle";
    static constexpr const char* ANIM_STATE_DROP = "LAni_block_drop";
    static constexpr const char* ANIM_STATE_DROP_AUTO = "LAni_block_drop_auto";
    static constexpr const char* ANIM_STATE_DROP_SHOW = "LAni_block_drop_show";
    static constexpr const char* ANIM_STATE_MERGE_OUT = "LAni_block_merge_out";
    static constexpr const char* ANIM_STATE_MERGE_NEW = "LAni_block_merge_new";

    // Shared by all pieces: the next hash and the next action id, both from 1.
    static int HASH_ID;
    static int ACTION_ID;

    Engine::Ref<Engine::SortingGroup> sortingGroup;
    Engine::Ref<Tavix::AnimationEndListener> anim;
    float tweenInitialDropDuration = 1.0f;
    Engine::EaseCurve tweenInitialDropEase;
    float tweenDropDuration = 1.0f;
    Engine::EaseCurve tweenDropEase;
    float tweenMoveDuration = 0.32f;
    Engine::EaseCurve tweenMoveEase;
    float tweenMergeMoveDuration = 0.32f;
    Engine::EaseCurve tweenMergeMoveEase;
    float tweenMergeScaleDuration = 0.32f;
    float tweenMergeScale = 0.64f;
    Engine::EaseCurve tweenMergeScaleEase;
    float tweenKillMoveDuration = 0.32f;
    Engine::EaseCurve tweenKillMoveEase;
    float tweenKillScaleDuration = 0.32f;
    float tweenKillScale = 0.1f;
    Engine::EaseCurve tweenKillScaleEase;

    int level = 0;
    int hash = 0;
    int x = 0;
    int y = 0;
    float dragLimitLeft = 0.0f;
    float dragLimitRight = 0.0f;
    int actionId = 0;
    int orderId = 0;
    bool isDirty = false;
    // The board the piece stands on; the model outlives every piece it holds.
    GameModel* model = nullptr;
    bool isPlayingTween = false;
    bool isPlayingAnim = false;
    bool isPausedTween = false;
    float tweenMoveElapsed = 0.0f;
    int bottom = 0;
    float bottomY = 0.0f;
    Engine::Sequence tweenMove;

    UnitBase() = default;

    UnitLink& onDropped() { return _onDropped.link(); }
    UnitLink& onDropFinished() { return _onDropFinished.link(); }
    UnitLink& onHitCoin() { return _onHitCoin.link(); }
    UnitLink& onHitChest() { return _onHitChest.link(); }

    virtual std::string ToString() const;
    virtual UnitType type() const = 0;
    virtual void PauseTween();
    virtual void ResumeTween();
    virtual void IncrLevel(int amount, int limit);
    virtual void UpdateLevel() {}
    virtual float GetDropPosY() const;
    virtual void Drop();
    virtual void DropTo(float pos);

    bool isMoving() const { return isPlayingTween || isPlayingAnim; }
    bool isCoinOrChest() const { return type() == UnitType::Coin || type() == UnitType::Chest; }
    bool isDraggable() const {
        UnitType t = type();
        return t == UnitType::Block || t == UnitType::Bomb || t == UnitType::LevelUp;
    }

    // Set-up after the piece is taken from its pool.
    void Init(int level_, GameModel* model_, int x_, int y_);
    // Takes the next action id as both action id and order id.
    void IncrActionId();
    void SetActionId(int actionId_, bool withOrderId);
    void SetOrderId(int orderId_) { orderId = orderId_; }
    void SetDirty(bool dirty) { isDirty = dirty; }
    // Draw order of the piece's sprites and label as one group.
    void SetSortingOrder(int order);
    int sortingOrder() const;
    void SetGridPos(int x_, int y_);
    void SetLevel(int level_);

    UnitData ToUnitData() const { return UnitData(type(), level, x, y); }
    // "kind;level:x:y", the piece's text in the running-game save.
    std::string GetSerializedData(bool forceLevelUp) const;
    // Reads "level:x:y" (the part behind ";") and sets the piece up with it; throws
    // std::invalid_argument on text that is not three whole numbers.
    void SetSerializedData(const std::string& data, GameModel* model_);

    void PlayAnim(const std::string& animState, Action onFinished = nullptr, float delay = 0.0f);
    void ClearMotion_Anim();

    void ForceDropTo(Engine::Vector3 pos, Action onFinished = nullptr);
    void InitialDrop(float delay, Action onFinished = nullptr);
    void InitialDropTo(float toY, float delay, Action onFinished = nullptr);
    void MoveTo(Engine::Vector3 pos, std::function<void(bool)> onFinished = nullptr);
    void MergeTo(Engine::Vector3 pos, Action onFinished = nullptr);
    void Kill(float delay);
    void Kill(Engine::Vector3 pos, Action onFinished);

    void ClearMotion();
    void ClearMotion_Tween();
    // Stops the piece, drops every listener, takes it off the board lists and returns it to its
    // pool. A piece that is not out of its pool is left alone (logged).
    void Release();

    static void ResetInitialHash();
    static void ResetActionId(int actionId_) { ACTION_ID = actionId_; }

protected:
    void RecalcBottom();
    // Starts the next motion: kills nothing, replaces the handle, guards callbacks by this piece.
    Engine::Sequence& NewMotion();
    // Its completion: acts (when act), clears isPlayingTween, then calls then.
    void EndMotionWith(bool act, Action then);
    void MoveAndShrink(Engine::Vector3 pos, float moveDuration, const Engine::EaseCurve& moveEase, float scale,
                       float scaleDuration, const Engine::EaseCurve& scaleEase);
    // The coin, chest and LevelUpTop forms: one fall to the landing height, and a resume that
    // starts that fall afresh when the landing row changed meanwhile.
    float FallDropPosY() const { return bottomY; }
    void FallDropTo(float pos);
    void FallResumeTween();
    // Blocks and coins: level + amount, capped at limit when limit >= 0, shown, then acted.
    void AddLevel(int amount, int limit);
    // Resume shared by blocks and the falling kinds: back to the cell, fall again, seek.
    void ResumeFromCell();
    void RaiseDropped() { _onDropped.Dispatch(this); }
    void RaiseDropFinished() { _onDropFinished.Dispatch(this); }
    Engine::Transform* tr() const;

private:
    UnitRelay _onDropped;
    UnitRelay _onDropFinished;
    UnitRelay _onHitCoin;
    UnitRelay _onHitChest;
    int sortingOrder_ = 0;
    // The completion of the animation playing now, and which play it belongs to.
    Action animFinished_;
    uint64_t animPlay_ = 0;
};
