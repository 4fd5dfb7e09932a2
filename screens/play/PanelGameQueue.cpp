// The panel queue of the play screen and the flows between turns: user level-up, stage start and
// clear, game over, pause and resume, the shop.
#include <string>

#include "core/math/MathUtil.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/EventDelegate.h"
#include "game/analytics/AnalyticHelper.h"
#include "game/app/G.h"
#include "game/app/Game.h"
#include "game/data/GameData.h"
#include "game/effects/PrefabPool.h"
#include "game/environment/GameEnvironment.h"
#include "game/settings/Constants.h"
#include "game/settings/GameSettings.h"
#include "game/units/UnitBase.h"
#include "screens/gameover/PanelGameOver.h"
#include "screens/levelup/PanelLevelUpEven.h"
#include "screens/levelup/PanelLevelUpOdd.h"
#include "screens/play/PanelGame.h"
#include "screens/stage/PanelStageClear.h"
#include "screens/stage/PanelStageStart.h"
#include "ui/navigation/PanelPrefabs.h"
#include "ui/navigation/UINavigationController.h"

namespace {

using Tavix::UIPanelController;
using InGame = AnalyticHelper::InGameActions;

void ReportInGame(InGame action) {
    AnalyticHelper::ReportButtonAction(AnalyticHelper::EventNames::INGAME_ACTION, action);
}

// Runs `action` when the panel closes (onClose), or at once when it never opened.
void OnCloseOrNow(UIPanelController* panel, std::function<void()> action) {
    if (panel) Engine::EventDelegate::Add(panel->onClose, std::move(action), true);
    else action();
}

// Looks for a block whose level equals the goal exactly and returns the first one in list order,
// or null, which both callers allow for.
UnitBase* FindGoalBlock(const GameModel* model, int goal) {
    if (!model) return nullptr;
    for (auto& r : model->units)
        if (UnitBase* u = r.get(); u && u->type() == UnitType::Block && u->level == goal) return u;
    return nullptr;
}

}  // namespace

// Null means that there is no navigator or no prefab for the key. Callers treat it as a panel that
// has already closed, so a flow goes on instead of waiting for a close that will not come.
UIPanelController* PanelGame::PushPanel(const std::string& key) {
    auto* nav = navigationController.get();
    if (!nav) return nullptr;
    if (!Tavix::PanelPrefabs::instance()->Get(key)) {
        Engine::Log::Warning("[PanelGame] PushPanel:: no panel '" + key + "' yet: taken as closed");
        return nullptr;
    }
    return nav->PushPanel(key);
}

// ---------------------------------------------------------------- the queue

void PanelGame::AddPanelQueue(PanelOpener opener) {
    panelQueue.push_back(std::move(opener));
    CheckPanelQueue();
}

// Advances the queue by one panel, whose onClosed calls back here for the next. While a turn
// resolves or a panel is open the call does nothing and leaves the queue untouched, so a later
// call has to pick it up.
void PanelGame::CheckPanelQueue() {
    auto* nav = navigationController.get();
    if (isWaitingDropAndHit || !nav || nav->hasOpenedPanel()) return;
    if (panelQueue.empty()) {
        // The callback is moved out and the member cleared before it runs, since it may lead to
        // OpenStageStart, which stores a new callback; clearing afterwards would erase that one.
        auto action = std::move(onFinishedPanelQueue);
        onFinishedPanelQueue = nullptr;
        if (action) action();
        // An item request waits behind the queued panels, as this is reached only when none are
        // left.
        CheckItemMode();
        return;
    }
    // Taken off the queue before it runs, so a nested call to CheckPanelQueue cannot open the same
    // entry twice.
    PanelOpener opener = std::move(panelQueue.front());
    panelQueue.erase(panelQueue.begin());
    UIPanelController* panel = opener ? opener() : nullptr;
    Engine::Ref<PanelGame> self(this);
    auto again = [self] {
        if (auto* p = self.get()) p->CheckPanelQueue();
    };
    if (panel) Engine::EventDelegate::Add(panel->onClosed, again, true);
    else again();  // a panel that could not open counts as closed
}

// ---------------------------------------------------------------- user level-up

void PanelGame::CheckLevelUp() {
    GameData* data = GameData::instance();
    if (!data->IsFullChargedUserLevel() || idleElapsed < condLevelUpIdleTime) return;
    ReportInGame(InGame::levelup);
    // Drops the touch in progress; the gesture handlers ignore it until the next accepted touch
    // start.
    touchCanceled = true;
    data->IncrUserLevel(condLevelUpMergeCount);
    int level = data->GetUserLevel();
    Engine::Ref<PanelGame> self(this);
    if (level % 2 == 0) {
        AddPanelQueue([self, level]() -> UIPanelController* {
            PanelGame* p = self.get();
            if (!p) return nullptr;
            // One level above the best block so far, but below the goal, so the reward cannot
            // clear the stage by itself. With goal 10, a best of 6 gives 7, and a best of 9 gives
            // 9. It is computed when the panel opens, so it reflects the board at that time.
            int reward = std::min(p->goal - 1, p->unitLevelMax + 1);
            UIPanelController* panel = p->PushPanel("level_up_even");
            if (!panel) {
                p->OnClosed_PanelLevelUp();
                return nullptr;
            }
            // The two events do different work: onClose delivers the chosen reward, onClosed leads
            // to the review check.
            panel->AddOnClose(p, "OnClose_PanelLevelUp", &PanelGame::OnClose_PanelLevelUp, true);
            Engine::EventDelegate::Add(panel->onClosed,
                                       Engine::EventDelegate::Bind(p, "OnClosed_PanelLevelUp", &PanelGame::OnClosed_PanelLevelUp, true));
            InitPanel<PanelLevelUpEven>(panel, level, reward);
            return panel;
        });
    } else {
        AddPanelQueue([self, level]() -> UIPanelController* {
            PanelGame* p = self.get();
            if (!p) return nullptr;
            // The drawn index is used directly in LEVELUP_REWARDS, so weights and rewards must
            // keep the same order and length.
            int index = Tavix::MathUtil::RandomChoice(Constants::LEVELUP_REWARD_WEIGHTS, Constants::LEVELUP_REWARD_WEIGHT_SUM);
            const ChestProduct& reward = Constants::LEVELUP_REWARDS[static_cast<size_t>(index)];
            UIPanelController* panel = p->PushPanel("level_up_odd");
            if (!panel) {
                p->OnClosed_PanelLevelUp();
                return nullptr;
            }
            Engine::EventDelegate::Add(panel->onClosed,
                                       Engine::EventDelegate::Bind(p, "OnClosed_PanelLevelUp", &PanelGame::OnClosed_PanelLevelUp, true));
            InitPanel<PanelLevelUpOdd>(panel, level, reward);
            return panel;
        });
    }
}

// Puts the reward block in the player's hand. A piece already there is taken off the board and
// queued again by type and level, to come after the reward. With an empty hand the reward itself
// is queued, and a level of 0 or less means no reward.
void PanelGame::OnClose_PanelLevelUp(int rewardUnitLevel) {
    if (rewardUnitLevel <= 0 || !model) return;
    UnitBase* curr = model->currUnit.get();
    if (!curr) {
        AddNextUnit(UnitData(UnitType::Block, rewardUnitLevel), false);
        return;
    }
    // Copied while the piece still exists; only this data outlives the Release below.
    UnitData held = curr->ToUnitData();
    // The cell is emptied only if it holds this piece's own hash, so a cell that belongs to
    // another unit is left alone. The bounds are tested first because the position may lie outside
    // the grid.
    if (curr->y >= 0 && curr->y < static_cast<int>(model->grids.size()) && curr->x >= 0 &&
        curr->x < model->gridCols() && model->grids[static_cast<size_t>(curr->y)][static_cast<size_t>(curr->x)] == curr->hash)
        model->grids[static_cast<size_t>(curr->y)][static_cast<size_t>(curr->x)] = 0;
    // The list entry and currUnit are dropped before Release, so the model no longer refers to the
    // piece when it is given back.
    std::erase_if(model->units, [curr](const GameModel::UnitRef& r) { return r.get() == curr; });
    model->currUnit = {};
    curr->Release();
    AddNextUnit(UnitData(held.type, held.level), false);
    UnitBase* reward = SpawnUnit(UnitType::Block, rewardUnitLevel, model->centerCol, 0, false);
    // If the spawn fails, the hand stays empty and the former piece is still waiting in the queue.
    if (!reward) return;
    model->currUnit = Engine::Ref<UnitBase>(reward);
    reward->Drop();
    GameData::instance()->AddEarnedUnit(rewardUnitLevel);
    SaveGameStatus();
    model->ReorderUnits(reward, true);
}

void PanelGame::OnClosed_PanelLevelUp() {
    if (GameData::instance()->CanShowReview(ReviewLocations::levelup)) PushPanel("review");
}

// ---------------------------------------------------------------- stage start

void PanelGame::OpenStageStart(int stage_, std::function<void()> onClose) {
    Engine::Ref<PanelGame> self(this);
    if (!onClose)
        onClose = [self, stage_] {
            if (auto* p = self.get()) p->MakeStage(stage_, {}, 0);
        };
    onFinishedPanelQueue = std::move(onClose);
    if (GameData::instance()->CanShowReview(ReviewLocations::ingame)) {
        // The token is copied now, so a review panel that closes after this queue was cancelled
        // does not start the stage.
        Engine::CancelToken token = queueToken;
        OnCloseOrNow(PushPanel("review"), [self, stage_, token] {
            if (auto* p = self.get(); p && !token.cancelled()) p->OpenStageStart_(stage_);
        });
        return;
    }
    OpenStageStart_(stage_);
}

void PanelGame::OpenStageStart_(int stage_) {
    Engine::Ref<PanelGame> self(this);
    Engine::CancelToken token = queueToken;
    UIPanelController* panel = PushPanel("stage_start");
    // If the panel did not open, this action has already run by the time InitPanel is reached.
    OnCloseOrNow(panel, [self, token] {
        PanelGame* p = self.get();
        if (!p || token.cancelled()) return;
        // The visit check is made only when nothing else is queued. CheckPanelQueue then opens
        // what is waiting or, on an empty queue, runs the stored callback that builds the stage.
        if (p->panelQueue.empty()) p->CheckVisit();
        p->CheckPanelQueue();
    });
    InitPanel<PanelStageStart>(panel, GetGoalLevel(stage_));
}

// ---------------------------------------------------------------- stage clear

void PanelGame::OnStageClear() {
    GameData* data = GameData::instance();
    AnalyticHelper::ReportGameClear(Game::mode, data->GetCurrPlayingGoal());
    auto* settings = GameSettings::instance();
    using Tutorial = AnalyticHelper::TutorialTypes;
    // Differs from Milestone in needing a minimum goal: below it the flag stays pending for a
    // later stage. One clear can report both milestones, for example with minimums of 6 and 8 and
    // a goal of 8.
    auto milestone = [&](bool& pending, int least, Tutorial type) {
        if (!pending || goal < least) return;
        pending = false;
        data->SetTutorialFlag(std::string(AnalyticHelper::Name(type)));
        AnalyticHelper::ReportTutorialAction(type, false);
    };
    milestone(needCheckTutorialFirstClear64, settings->initialGoalA(), Tutorial::first_clear_64);
    milestone(needCheckTutorialFirstClear256, settings->initialGoalB(), Tutorial::first_clear_256);
    if (auto* e = env.get()) e->PlayAnim_Clear();
    // Set before the next stage is prepared, because CanOpenPanel and CheckItemMode refuse to act
    // on a cleared board.
    isClear = true;
    data->SetLastClearedGoal(goal);
    NextStage();
}

// Queues the clear panel, then hands over to FlowStageClear_Anim and FlowStageClear_End. Input is
// blocked at once when no panel is open, and again when the entry's turn comes.
void PanelGame::FlowStageClear() {
    auto* nav = navigationController.get();
    if (nav && !nav->hasOpenedPanel()) nav->ToggleBlockerPanel(true);
    Engine::Ref<PanelGame> self(this);
    AddPanelQueue([self]() -> UIPanelController* {
        PanelGame* p = self.get();
        if (!p) return nullptr;
        if (auto* n = p->navigationController.get()) n->ToggleBlockerPanel(true);
        UnitBase* block = FindGoalBlock(p->model.get(), p->goal);
        // The goal block is hidden while the panel is up, and its transform is handed to the
        // panel; FlowStageClear_Anim shows it again.
        if (block) block->gameObject()->SetActive(false);
        UIPanelController* panel = p->PushPanel("stage_clear");
        OnCloseOrNow(panel, [self] {
            if (auto* q = self.get()) q->FlowStageClear_Anim();
        });
        GameEnvironment* e = p->env.get();
        InitPanel<PanelStageClear>(panel, p->goal, block ? block->transform() : nullptr, e ? e->goalUnitPivot() : nullptr);
        return panel;
    });
}

void PanelGame::FlowStageClear_Anim() {
    UnitBase* goalBlock = FindGoalBlock(model.get(), goal);
    GameEnvironment* e = env.get();
    if (goalBlock) {
        goalBlock->gameObject()->SetActive(true);
        if (Engine::Transform* pivot = e ? e->goalUnitPivot() : nullptr) {
            // The block reappears at the goal pivot at 0.68 of its width and height, so a scale of
            // 1 becomes 0.68, while its depth is kept.
            goalBlock->transform()->position(pivot->position());
            Engine::Vector3 s = goalBlock->transform()->localScale();
            goalBlock->transform()->localScale({s.x * 0.68f, s.y * 0.68f, s.z});
        }
    }
    if (tweenClear) tweenClear.Kill();
    tweenClear = Engine::Tweens::NewSequence();
    if (model)
        for (auto& r : model->units) {
            UnitBase* u = r.get();
            if (!u || u == goalBlock) continue;
            Engine::Tween fall = Engine::Tweens::MoveY(u->transform(), tweenClearFallPosY, tweenClearFallDuration);
            fall.SetEase(tweenClearFallEase);
            // Each unit except the goal block starts falling at a random moment between 0 and
            // tweenClearFallStartDelayRandom. The end step hangs on the whole sequence, so it
            // waits for the last one to land.
            tweenClear.Insert(Tavix::MathUtil::RandomRangeFloat(0.0f, tweenClearFallStartDelayRandom), fall);
        }
    Engine::Ref<PanelGame> self(this);
    tweenClear.OnComplete([self] {
        if (auto* p = self.get()) p->FlowStageClear_End();
    });
    tweenClear.Play();
}

void PanelGame::FlowStageClear_End() {
    if (auto* e = env.get()) e->HideGoal();
    UnitBase* held = model ? model->currUnit.get() : nullptr;
    // In item mode the piece may be kept by the model instead of being in hand, so it is looked up
    // there as well.
    if (!held && model && model->isItemMode()) held = model->keepedUnit();
    if (held) {
        UnitData d(held->type(), held->level);
        // The piece in hand becomes the first of the next stage, but is not doubled: a held block
        // of level 3 before a queue starting with level 3 changes nothing, while before one
        // starting with level 5 the queue begins 3, 5.
        if (unitQueue.empty()) unitQueue.push_back(d);
        else if (!(unitQueue.front().type == d.type && unitQueue.front().level == d.level))
            unitQueue.insert(unitQueue.begin(), d);
    }
    if (model) model->currUnit = {};
    nextStageUnits = RemoveUnits(goal);
    Engine::Ref<PanelGame> self(this);
    int next = NextStage(stage);
    // Input stays blocked and waitNextStage stays set until this callback has built the stage, so
    // pause, resume and shop are refused in between. The carried units wait in nextStageUnits
    // until then.
    OpenStageStart(next, [self, next] {
        PanelGame* p = self.get();
        if (!p) return;
        p->MakeStage(next, p->nextStageUnits, 0);
        p->nextStageUnits.clear();
        p->waitNextStage = false;
        if (auto* n = p->navigationController.get()) n->ToggleBlockerPanel(false);
    });
}

// ---------------------------------------------------------------- game over and restart

void PanelGame::OnGameOver() {
    GameData* data = GameData::instance();
    AnalyticHelper::ReportGameFail(Game::mode, goal);
    G::usePausePanel = false;
    Game::isStarted = false;
    data->ClearGameData();
    data->UpdateBestScore();
    auto* nav = navigationController.get();
    if (nav) nav->ToggleBlockerPanel(true);
    Engine::Ref<PanelGame> self(this);
    auto queueGameOver = [self] {
        PanelGame* p = self.get();
        if (!p) return;
        if (auto* n = p->navigationController.get()) n->ToggleBlockerPanel(false);
        p->AddPanelQueue([self]() -> UIPanelController* {
            PanelGame* q = self.get();
            if (!q) return nullptr;
            UIPanelController* panel = q->PushPanel("game_over");
            if (auto* over = dynamic_cast<PanelGameOver*>(panel))
                over->onRevive = [self] {
                    if (PanelGame* r = self.get()) r->SaveRevivedGame();
                };
            if (panel) panel->AddOnClose(q, "OnClose_PanelGameOver", &PanelGame::OnClose_PanelGameOver, true);
            else q->OnClose_PanelGameOver(false);
            return panel;
        });
    };
    if (auto* e = env.get()) e->ShowOverlay(queueGameOver);
    else queueGameOver();
}

void PanelGame::OnClose_PanelGameOver(bool revive) {
    if (revive) {
        RetryStage();
        return;
    }
    GameData::instance()->FlushInGameData(true);
    RestartGame();
}

void PanelGame::RestartGame() {
    GameData* data = GameData::instance();
    data->ResetInGameData();
    // After the reset, which ends the old run's flags: the new run is started.
    G::usePausePanel = true;
    Game::isStarted = true;
    data->SetUserLevel(data->GetUserLevel(), condLevelUpMergeCount, data->GetMergeCount());
    ResetEnv(true, true);
    RemoveUnits(-1);
    PrefabPool::instance()->Clear();
    // The null callback makes OpenStageStart use its default, which builds stage 1 with no carried
    // units.
    OpenStageStart(1, nullptr);
}

// ---------------------------------------------------------------- pause, resume, buttons

void PanelGame::OnAppPause() {
    // Never over a board at rest only in name: a resolving turn or a change of stage keeps
    // the board to itself (and the turn's input blocker stays up).
    if (!isReady || isWaitingDropAndHit || waitNextStage) return;
    SaveGameStatus();
    Engine::Ref<PanelGame> self(this);
    OnCloseOrNow(PushPanel("pause"), [self] {
        if (auto* p = self.get()) p->OnClose_PanelPause();
    });
}

// Reads the two factors again, as they may have been changed during the pause; OnGesture_TouchDown
// multiplies the finger's travel by them. If the pause panel did not open, this runs at once and
// does no harm.
void PanelGame::OnClose_PanelPause() {
    GameData* data = GameData::instance();
    swipeSensibility = data->GetSwipeSensibility();
    dropSensibility = data->GetDropSensibility();
}

void PanelGame::OnAppResume() {
    if (!isReady || waitNextStage || isWaitingDropAndHit) return;
    PushPanel("resume");
}

// Reaching the goal closes the door before isClear is set: with goal 10 and a best level of 10 the
// clear is due, so no panel may come between.
bool PanelGame::CanOpenPanel() {
    if (isClear || levelMax >= goal || (model && model->isItemMode()) || waitNextStage) return false;
    return IsTopPanelGame();
}

void PanelGame::OnClick_Pause() {
    if (!CanOpenPanel()) return;
    ReportInGame(InGame::pause);
    OnAppPause();
}

void PanelGame::OnClick_Shop() {
    if (!CanOpenPanel()) return;
    ReportInGame(InGame::shop);
    // The chef is noted before the shop opens, so the scene is updated only on a real change, and
    // not while the next stage is pending.
    int chef = GameData::instance()->GetSelectedChef();
    Engine::Ref<PanelGame> self(this);
    OnCloseOrNow(PushPanel("shop"), [self, chef] {
        PanelGame* p = self.get();
        if (!p) return;
        int now = GameData::instance()->GetSelectedChef();
        if (!p->waitNextStage && now != chef)
            if (auto* e = p->env.get()) e->SetChef(now);
        // Picks up entries that had to wait while the shop was open.
        p->CheckPanelQueue();
    });
}
