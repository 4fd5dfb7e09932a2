/*
 * Carries an item from the request to its effect on the board. A request puts the model in item
 * mode and runs the panel queue, which, once empty, calls the check that opens the aiming panel.
 * Closing that panel delivers a target, or null for a cancel, and the item is spent only at that
 * point. A shuffle changes the grid at once and lets tweens move the pictures afterwards, with
 * isWaitItemAction set until they end.
 */
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/analytics/AnalyticHelper.h"
#include "game/data/GameData.h"
#include "game/environment/GameEnvironment.h"
#include "game/units/UnitBase.h"
#include "screens/items/PanelItemUse.h"
#include "screens/play/PanelGame.h"
#include "ui/navigation/UINavigationController.h"

bool PanelGame::CanUseItem() { return isReady && canUseItem && CanInteraction(); }

void PanelGame::OnUseItem(ProductItemType type) {
    if (!CanUseItem()) return;
    model->EnterItemMode(type);
    CheckPanelQueue();
}

void PanelGame::CheckItemMode() {
    Tavix::UINavigationController* nav = navigator();
    // These returns leave item mode on, so the next run of an empty panel queue tries again; the
    // checks below call cancel and end it.
    if (!model || !model->isItemMode() || !nav || !IsTopPanelGame() || !model->currUnit) return;
    auto cancel = [this] {
        if (!model->keepedUnit()) model->SetKeepedUnit();
        model->ExitItemMode(true, true);
        env->ToggleTouchCells(false);
    };
    if (!(isReady && !isClear && levelMax < goal && !waitNextStage)) {
        cancel();
        return;
    }
    if (!model->CanUseItem(model->currItemType())) {
        nav->ShowToastMessage("UI/WidgetFeedbackItem");
        cancel();
        return;
    }
    // Ends the touch in progress: without dragStarted, OnGesture_TouchDown ignores the finger
    // until a new touch starts.
    touchGestureFired = dragStarted = touchCanceled = dragging = false;
    env->ToggleTouchCells(true);
    Tavix::UIPanelController* panel = PushPanel("item_use");
    if (!panel) {
        cancel();
        return;
    }
    panel->AddOnClose(this, "OnClose_PanelItemUse", &PanelGame::OnClose_PanelItemUse);
    // A set initItemUse hook replaces the standard Init of the panel.
    if (initItemUse) initItemUse(panel, model.get());
    else if (auto* aim = dynamic_cast<PanelItemUse*>(panel)) aim->Init(model.get());
    if (!model->keepedUnit()) model->SetKeepedUnit();
}

void PanelGame::OnClose_PanelItemUse(UnitBase* target) {
    env->ToggleTouchCells(false);
    const ProductItemType type = model->currItemType();
    // The item spent and the board it changed are one transaction.
    Engine::PrefBatch batch;
    // A target that left the board meanwhile counts as a cancel.
    if (target && IsOnBoard(target) && GameData::instance()->UseItem(type)) {
        AnalyticHelper::ReportUse(type, 1);
        if (type == ProductItemType::levelUp) {
            DoShuffle();
            SaveGameStatus();
        } else if (type == ProductItemType::bomb) {
            ForceKill(nullptr, target);
        }
        CheckItemUse().Forget();
        return;
    }
    model->ExitItemMode(true, true);
}

void PanelGame::DoShuffle() {
    isWaitItemAction = true;
    std::vector<UnitBase*> candidates;
    const UnitBase* curr = model->currUnit.get();
    for (const auto& r : model->units)
        if (UnitBase* u = r.get(); u && u != curr && u->type() == UnitType::Block && u->level > 0)
            candidates.push_back(u);
    random.Shuffle(candidates);
    std::vector<UnitBase*> a, b;
    // Odd indexes go to `a`, even ones to `b`: five blocks give two and three. `a` is therefore
    // never the longer list, b[i] exists for each pair, and a leftover block keeps its place.
    for (size_t i = 0; i < candidates.size(); ++i) (i % 2 == 1 ? a : b).push_back(candidates[i]);
    random.Shuffle(a);
    random.Shuffle(b);

    if (tweenShuffle) tweenShuffle.Kill();
    tweenShuffle = Engine::Tweens::NewSequence();
    for (size_t i = 0; i < a.size(); ++i) {
        UnitBase* ua = a[i];
        UnitBase* ub = b[i];
        // Both positions are copied first because SetGridPos overwrites them.
        const int ax = ua->x, ay = ua->y, bx = ub->x, by = ub->y;
        ua->SetGridPos(bx, by);
        ub->SetGridPos(ax, ay);
        model->grids[static_cast<size_t>(by)][static_cast<size_t>(bx)] = ua->hash;
        model->grids[static_cast<size_t>(ay)][static_cast<size_t>(ax)] = ub->hash;
        Engine::Transform* ta = ua->transform();
        Engine::Transform* tb = ub->transform();
        const Engine::Vector3 pa = ta->localPosition(), pb = tb->localPosition();
        if (skipAnimations) {
            ta->localPosition(pb);
            tb->localPosition(pa);
            continue;
        }
        const float at = static_cast<float>(i) * tweenShuffleDelayIncr;
        tweenShuffle.Insert(at, Engine::Tweens::LocalMove(ta, pb, tweenShuffleDuration).SetEase(tweenShuffleEase));
        tweenShuffle.Insert(at, Engine::Tweens::LocalMove(tb, pa, tweenShuffleDuration).SetEase(tweenShuffleEase));
    }
    // With no tween to wait for, the completion callback is not set, so the flag has to be lowered
    // here.
    if (skipAnimations || a.empty()) {
        tweenShuffle.Kill();
        isWaitItemAction = false;
        return;
    }
    Engine::Ref<PanelGame> self(this);
    tweenShuffle.OnComplete([self] {
        if (PanelGame* p = self.get()) p->isWaitItemAction = false;
    });
    tweenShuffle.Play();
    SpawnVfxEffect(VfxEffectType::LevelUp, env->pivotCenter());
}
