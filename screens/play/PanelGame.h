#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Message.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/core/Routine.h"
#include "engine/input/Gesture.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/storage/PrefBatch.h"
#include "engine/tasks/CancelToken.h"
#include "engine/tasks/Task.h"
#include "engine/tween/EaseCurve.h"
#include "engine/tween/Tween.h"
#include "game/environment/VfxEffectType.h"
#include "game/model/GameModel.h"
#include "game/model/UnitData.h"
#include "game/settings/ChestProduct.h"
#include "game/settings/ProductItemType.h"
#include "game/turn/BoardRandom.h"
#include "screens/base/PanelBase.h"

namespace Engine {
class GameObject;
class Transform;
class UIButton;
}  // namespace Engine

class GameEnvironment;
class UnitBase;
class UnitDragGuide;
class VWidgetUseItem;

// The play screen: owns one running game. Its operations are spread over sources by topic:
// PanelGameTurn (landing, gravity, the turn), PanelGameHit (merges and piece rules),
// PanelGameStage (stages, spawning, the next-piece queue), PanelGameSave (the running-game
// text), PanelGameItem (item mode), PanelGameStart (start-up, frame loop), PanelGameInput
// (touch) and PanelGameQueue (panel queue and between-turn flows).
class PanelGame : public PanelBase {
public:
    // Pushes one panel and answers it (none when it could not open).
    using PanelOpener = std::function<Tavix::UIPanelController*()>;

    // --- fields, in declaration order ---
    Engine::Ref<Engine::UIButton> btnPause;
    Engine::Ref<Engine::UIButton> btnShop;
    Engine::Ref<Engine::UIButton> TEST_btnReport;
    Engine::Ref<GameEnvironment> env;
    Engine::Ref<UnitDragGuide> guide;
    std::vector<Engine::Ref<VWidgetUseItem>> btnUseItem;
    float tweenClearFallDuration = 0.88f;
    float tweenClearFallStartDelayRandom = 0.4f;
    float tweenClearFallPosY = -7.0f;
    Engine::EaseCurve tweenClearFallEase;
    float tweenNextRandomMin = 0.1f;
    float tweenNextRandomMax = 0.4f;
    float tweenNextRandomStep = 0.1f;
    std::vector<Engine::Ref<Engine::GameObject>> hideOnTutotial;
    int condLevelUpMergeCount = 30;
    float condLevelUpIdleTime = 1.0f;
    Engine::Ref<Engine::Transform> pivotComboMessage;
    float tweenShuffleDuration = 0.44f;
    float tweenShuffleDelayIncr = 0.1f;
    Engine::EaseCurve tweenShuffleEase;
    std::unique_ptr<GameModel> model;
    bool isReady = false;
    int tick = 0;
    float elapsed = 0.0f;
    float idleElapsed = 0.0f;
    bool isClear = false;
    bool waitNextStage = false;
    bool canUseItem = false;
    int stage = 0;
    int goal = 0;
    int unitLevelMin = 0;
    int unitLevelMax = 0;
    int unitLevelOffset = 0;
    int levelMax = 0;
    bool needCheckTutorialFirstMove = false;
    bool needCheckTutorialFirstDrop = false;
    bool needCheckTutorialFirstMerge = false;
    bool needCheckTutorialFirstClear64 = false;
    bool needCheckTutorialFirstClear256 = false;
    Engine::Sequence tweenClear;
    std::vector<UnitData> nextStageUnits;
    std::vector<UnitData> unitQueue;
    bool isInitializedSocial = false;
    bool socialConnectWithUIBlocker = false;
    bool socialConnectWithPanelSocial = false;
    bool isWaitingDropAndHit = false;
    Engine::Ref<UnitBase> currDroppedUnit;
    Engine::Sequence tweenShuffle;
    bool isWaitItemAction = false;
    float swipeSensibility = 0.0f;
    float dropSensibility = 0.0f;
    bool touchCanceled = false;
    bool dragging = false;
    bool dragStarted = false;
    Engine::Vector2 touchStartPos;
    Engine::Vector2 touchDelta;
    bool touchGestureFired = false;
    Engine::SwipeDirection swipeDirection = Engine::SwipeDirection::None;
    int swipeLeftScaleIndex = 0;
    int swipeRightScaleIndex = 0;
    std::vector<PanelOpener> panelQueue;
    std::function<void()> onFinishedPanelQueue;

    // --- beyond the table ---
    // The board's one random source: next levels, dealing, chests and rewards.
    BoardRandom random;
    // Fired when the screen is destroyed; every turn routine waits on it.
    Engine::CancelToken turnToken = Engine::CancelToken::Make();
    // Headless runs and benchmarks: no waits for motion, no effects (the board logic only).
    bool skipAnimations = false;
    // What the board does when a motion ends (a merged piece leaves, a block rises a level, a
    // fallen piece takes a new action id) waits here until every motion of the pass has ended and
    // then runs in the order the motions began, so that timing never changes a turn; with
    // skipAnimations the motions end at once.
    std::vector<std::pair<uint64_t, std::function<void()>>> pendingMotions;
    uint64_t motionSeq = 0;
    // Open from the collection of a coin or chest until the next board save, which no longer
    // holds the piece: what the piece pays and the board that lost it are one transaction.
    std::unique_ptr<Engine::PrefBatch> collectBatch;
    // Hands the board to the "item_use" panel, which sets the piece in hand aside; while unset
    // the screen sets it aside itself.
    std::function<void(Tavix::UIPanelController*, GameModel*)> initItemUse;

    // --- turn helpers (PanelGameTurn.cpp) ---
    Tavix::UINavigationController* navigator() const;
    void ToggleBlocker(bool on);
    bool IsAnyMoving() const;
    // Numbers a completion when its motion begins; the answer files it when the motion ends.
    std::function<void()> Deferred(std::function<void()> fn);
    // Runs the completions filed so far in the order their motions began; true when there were any.
    bool FlushMotions();
    // One gravity pass and one hit pass with every motion completed at once (skipAnimations);
    // repeats until the board rests and answers the number of passes that changed something.
    int ResolveBoardNow();
    Engine::Task<> RunPasses();
    // After an error inside a turn: blocker off, flags cleared, board saved, play goes on.
    void RecoverTurn(const std::exception& e, const char* where);
    // Step 12 of a turn: game over, stage clear or the next piece in hand.
    void EndTurnDecide();
    void MoveUnitTo(UnitBase* unit, int x, int y);
    void PlayUnitAnim(UnitBase* unit, const char* state, std::function<void()> then, float delay = 0.0f);
    void Sfx(const std::string& name) const;
    void Vibrate(bool strong) const;
    // Takes a piece off its cell and the board list into removedUnits; false when it had already left.
    bool RemoveFromBoard(UnitBase* unit);
    bool IsOnBoard(const UnitBase* unit) const;
    // Collects the coins and chests in the rows a piece overlaps in column x.
    void CollectOverlapped(UnitBase* unit, int x);
    // Takes a piece of the kind from the pool onto cell (x, y): listeners, grid, board list, name.
    UnitBase* PlaceUnit(UnitType type, int level, int x, int y);
    // A column for a coin, chest or LevelUpTop piece, drawn from the board's source; -1 when none.
    int ChooseItemColumn(bool exceptCenterTop);

    PanelGame();
    ~PanelGame() override;
    void OnDestroy() override;

    // --- turn (PanelGameTurn.cpp) ---
    void OnDropped(UnitBase* unit);
    void OnDropFinished(UnitBase* unit);
    void OnDragged(UnitBase* unit);
    void SpawnVfxEffect(VfxEffectType type, Engine::Vector3 pos, int level = 0,
                        std::function<void()> onFinished = nullptr);
    void ClearRemovedUnits();
    bool DropUnit();
    Engine::Task<> CheckMove(UnitBase* unit);
    Engine::Task<> CheckItemUse();
    Engine::Task<> WaitEndOfMovingAsync();
    Engine::Task<> WaitFirstEndOfMovingAsync();

    // --- hit rules (PanelGameHit.cpp) ---
    bool CheckHit();
    bool CheckMerge(std::vector<UnitBase*>& units);
    bool CheckHitOne(UnitBase* curr);
    void MergeBlocks(const std::vector<UnitBase*>& mergeFrom, UnitBase* mergeTo);
    void MergeCoins(const std::vector<UnitBase*>& mergeFrom, UnitBase* mergeTo);
    void HitCoin(UnitBase* item);
    void HitChest(UnitBase* item);
    void ForceKill(UnitBase* item, UnitBase* target);
    void ForceLevelUp(UnitBase* item, UnitBase* target, VfxEffectType effectType);
    UnitBase* MergeTo(UnitBase* unit, Engine::Vector3 pos, std::function<void()> onFinished);
    UnitBase* KillUnit(UnitBase* unit, float delay);
    bool CanMerge(const UnitBase* u1, const UnitBase* u2) const;
    bool CanMergeCoin(const UnitBase* u1, const UnitBase* u2) const;
    UnitBase* GetUnitLeft(const UnitBase* curr) const;
    UnitBase* GetUnitRight(const UnitBase* curr) const;
    UnitBase* GetUnitBottom(const UnitBase* curr) const;

    // --- stages, spawning and the queue (PanelGameStage.cpp) ---
    int GetGoalLevel(int stage_) const;
    // The stage after stage_; the last number there is stays the last.
    static int NextStage(int stage_);
    void SetupUnitLevelRange(int stage_);
    void MakeStage(int stage_, std::vector<UnitData> remainUnits, int unitLevel);
    void NextStage();
    void RetryStage();
    void ReloadStage();
    std::vector<UnitData> RemoveUnits(int goal_);
    UnitBase* SpawnUnit(UnitType type, int level, int x, int y, bool removeNextQueue);
    UnitBase* SpawnUnit(UnitType type, int level, int x, bool removeNextQueue);
    UnitBase* SpawnUnit(const UnitData& data, int x, bool removeNextQueue);
    UnitBase* SpawnUnit(int x, bool removeNextQueue);
    UnitBase* SpawnUnitLevel(int level, int x, bool removeNextQueue);
    UnitData AddNextUnit(const UnitData& data, bool clearOthers);
    void RemoveNextUnit(UnitType type, int level);
    UnitData GetNextUnit(bool onlyBlockType);
    int GetNextBlockUnitLevel();
    std::vector<int> GetUnitLevels() const;
    void OnCombo(int amount);
    void OnChest();

    // --- running-game save (PanelGameSave.cpp) ---
    void SaveGameStatus();
    // The running game as it stands, without `leaveOut` and with `levelUpTarget` one level up.
    void WriteGameStatus(const std::vector<UnitBase*>* leaveOut, const UnitBase* levelUpTarget);
    void SaveGameStatus_ItemBomb(const std::vector<UnitBase*>& targets);
    void SaveGameStatus_ItemLevelUp(UnitBase* target);
    // Stores the run as a paid revive continues it: the board RetryStage lays out, the revive
    // counted.
    void SaveRevivedGame();
    // The blocks a revive keeps, settled, with the centre column's top left open.
    std::vector<UnitData> RevivedBoard(std::vector<UnitData> blocks) const;
    // Opens collectBatch unless it is open.
    void BeginCollect();
    void RestoreGameStatus(bool passAppResume);
    void MakeSavedStage(const std::string& data, bool passAppResume);
    std::vector<UnitData> ParseRemainUnits(const std::vector<std::string>& items) const;
    UnitBase* SpawnSerializedUnit(const UnitData& data, bool spawnExtraUnit);
    UnitBase* SpawnSerializedUnit(const std::string& data, bool spawnExtraUnit);

    // --- item mode (PanelGameItem.cpp) ---
    void OnUseItem(ProductItemType type);
    void CheckItemMode();
    bool CanUseItem();
    void OnClose_PanelItemUse(UnitBase* target);
    void DoShuffle();

    // --- start-up, tutorial gate and frame loop (PanelGameStart.cpp) ---
    void OnAwake() override;
    void OnStart() override;
    void AfterShow(bool visible) override;
    void BeforeHide(bool visible) override;
    std::string GetPanelDescription() override;
    void Update() override;
    Engine::Routine DoCheckStart();
    void CheckSocial(bool blockUI, bool delay, bool useLoginPanel);
    void DoCheckSocial();
    void OnSocial_LoginBefore();
    void OnSocial_LoginFinished(bool success);
    void OnSocial_Completed(bool success);
    void FlowInit_Start();
    void FlowInit_Agreement();
    void InitGame();
    void ResetEnv(bool hideGoal, bool resetGuestId);
    void StartGame(bool passAppResume);
    void CheckVisit();
    void HideUI();
    void ShowUI();
    bool CanInteraction();
    void OnClick_Report();
    // The screen is alive: not closing or closed, its object still there, a navigator set.
    bool IsAlive() const;
    // The navigator's top panel is this screen.
    bool IsTopPanelGame() const;

    // --- touch (PanelGameInput.cpp) ---
    void ResetTouch();
    void ClearTouch();
    Engine::Vector2 GetTouchDelta(Engine::Vector2 p1, Engine::Vector2 p2, Engine::Transform* tt) const;
    void OnGesture_SimpleTap(const Engine::Gesture& gesture);
    void OnGesture_TouchStart(const Engine::Gesture& gesture);
    void OnGesture_TouchDown(const Engine::Gesture& gesture);
    void OnGesture_TouchUp(const Engine::Gesture& gesture);
    void DispatchGesture(Engine::SwipeDirection direction);
    void ForceDrop(UnitBase* unit);

    // --- panel queue and between-turn flows (PanelGameQueue.cpp) ---
    void AddPanelQueue(PanelOpener opener);
    void CheckPanelQueue();
    void CheckLevelUp();
    void OnClose_PanelLevelUp(int rewardUnitLevel);
    void OnClosed_PanelLevelUp();
    void OpenStageStart(int stage_, std::function<void()> onClose);
    void OpenStageStart_(int stage_);
    void OnStageClear();
    void FlowStageClear();
    void FlowStageClear_Anim();
    void FlowStageClear_End();
    void OnGameOver();
    void OnClose_PanelGameOver(bool revive);
    void RestartGame();
    void OnAppPause();
    void OnClose_PanelPause();
    void OnAppResume();
    void OnClick_Pause();
    void OnClick_Shop();
    bool CanOpenPanel();
    // Pushes a panel by key with its configured backdrop; none (logged) when the key has no
    // template, so a flow goes on as if the panel had closed at once.
    Tavix::UIPanelController* PushPanel(const std::string& key);
    // The panel's own set-up when it is of that type (a stand-in panel takes none).
    template <class T, class... A>
    static void InitPanel(Tavix::UIPanelController* panel, A&&... args) {
        if (auto* p = dynamic_cast<T*>(panel)) p->Init(std::forward<A>(args)...);
    }

    // The gesture subscriptions of InitGame; they end with the screen.
    std::vector<Engine::GestureSubscription> gestureSubscriptions;
    // Fired by ResetEnv: the panel-queue waiters of the previous board state end.
    Engine::CancelToken queueToken = Engine::CancelToken::Make();
    // Where the start routine measured its beginning (unscaled seconds).
    double startTime = 0.0;
};
