// Touch input of the play screen: gestures of one finger become column steps and drops of the
// piece in hand.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/analytics/AnalyticHelper.h"
#include "game/data/GameData.h"
#include "game/environment/GameEnvironment.h"
#include "game/units/UnitBase.h"
#include "screens/play/PanelGame.h"
#include "ui/sound/SoundUtil.h"

using Engine::SwipeDirection;

namespace {

// Diagonals arm a drag although IsStep refuses them: they only mark that the finger is moving, and
// the step is then worked out from the measured travel. SwipeDirection::None falls to the default,
// so a finger without a swipe arms nothing.
bool StartsDrag(SwipeDirection d) {
    switch (d) {
        case SwipeDirection::Left:
        case SwipeDirection::Right:
        case SwipeDirection::Down:
        case SwipeDirection::UpLeft:
        case SwipeDirection::UpRight:
        case SwipeDirection::DownLeft:
        case SwipeDirection::DownRight: return true;
        default: return false;
    }
}

bool IsStep(SwipeDirection d) {
    return d == SwipeDirection::Left || d == SwipeDirection::Right || d == SwipeDirection::Down;
}

// The camera that draws the layer, the board's own first.
Engine::Camera* CameraFor(int layer, GameEnvironment* env) {
    // The search narrows in three tries: a camera under the board's root that draws the layer,
    // then the first of all cameras that does, then the main camera, which is returned without a
    // layer check. The result can be null if there is no main camera, so the caller tests it.
    if (env && env->cameraRoot)
        if (auto* cam = env->cameraRoot->gameObject()->GetComponentInChildren<Engine::Camera>(); cam && cam->DrawsLayer(layer))
            return cam;
    for (Engine::Camera* cam : Engine::Camera::allCameras())
        if (cam->DrawsLayer(layer)) return cam;
    return Engine::Camera::main();
}

// Reports a tutorial milestone once: the flag is saved and the analytics step sent.
void Milestone(bool& pending, AnalyticHelper::TutorialTypes type) {
    if (!pending) return;
    // The reference is the panel's own flag, so clearing it here makes later calls return on the
    // first line.
    pending = false;
    GameData::instance()->SetTutorialFlag(std::string(AnalyticHelper::Name(type)));
    AnalyticHelper::ReportTutorialAction(type, false);
}

}  // namespace

// Unlike ClearTouch, this also lifts touchCanceled, so input is accepted again.
void PanelGame::ResetTouch() {
    touchGestureFired = false;
    dragStarted = false;
    touchCanceled = false;
    dragging = false;
}

// Leaves touchCanceled as it is: a touch cancelled by CheckLevelUp has to stay ignored after the
// other flags are cleared.
void PanelGame::ClearTouch() {
    dragging = false;
    dragStarted = false;
    touchGestureFired = false;
}

// Turns two screen points into a movement in the local space of `tt`. Both points pass through the
// same transform, so its position cancels out in the difference while its rotation and scale still
// count. Without a transform or a camera the movement is zero, which triggers no step.
Engine::Vector2 PanelGame::GetTouchDelta(Engine::Vector2 p1, Engine::Vector2 p2, Engine::Transform* tt) const {
    if (!tt) return {};
    Engine::Camera* cam = CameraFor(tt->gameObject()->layer(), env.get());
    if (!cam) return {};
    auto local = [&](Engine::Vector2 p) {
        Engine::Vector3 w = cam->ScreenToWorldPoint({p.x, p.y, 0});
        return tt->InverseTransformPoint(w);
    };
    Engine::Vector3 a = local(p1), b = local(p2);
    return {b.x - a.x, b.y - a.y};
}

void PanelGame::OnGesture_TouchStart(const Engine::Gesture& /*gesture*/) {
    if (!CanInteraction()) return;
    touchGestureFired = false;
    touchCanceled = false;
    dragging = false;
    // OnGesture_TouchDown and OnGesture_TouchUp do nothing until this flag is set, so a drag has
    // to begin with an accepted touch start.
    dragStarted = true;
    swipeLeftScaleIndex = 0;
    swipeRightScaleIndex = 0;
}

void PanelGame::OnGesture_TouchDown(const Engine::Gesture& gesture) {
    if (touchCanceled || !dragStarted || !CanInteraction()) return;
    if (!dragging) {
        if (!StartsDrag(gesture.swipe)) return;
        dragging = true;
        // The first swipe event only sets the origin and moves nothing. Travel made before this
        // point does not count towards the first step.
        touchStartPos = gesture.position;
        touchDelta = {};
        swipeDirection = SwipeDirection::None;
        return;
    }
    UnitBase* unit = model->currUnit.get();
    Engine::Vector2 d = GetTouchDelta(touchStartPos, gesture.position, unit->transform());
    // Travel is summed event by event, with the origin following the finger. With a half cell of
    // 0.5 and both factors at 1, three moves of 0.2 to the right give 0.6, which passes 0.5 and
    // makes one step; the sum then restarts from zero and the surplus 0.1 is dropped.
    touchDelta = {touchDelta.x + d.x, touchDelta.y + d.y};
    touchStartPos = gesture.position;

    GameEnvironment* e = env.get();
    float half = e ? e->cellSizeHalf : 0.5f;
    auto scale = [e](int index) { return e ? e->GetSwipeDistanceScale(index) : 1.0f; };
    float sx = touchDelta.x * swipeSensibility;
    // The index counts steps taken in a row to this side, so GetSwipeDistanceScale can ask a
    // different distance for the second step than for the first. A step to one side puts the other
    // side's index back to 0.
    if (sx > 0 && sx >= half * scale(swipeRightScaleIndex)) {
        touchDelta = {};
        DispatchGesture(SwipeDirection::Right);
        ++swipeRightScaleIndex;
        swipeLeftScaleIndex = 0;
        return;
    }
    if (sx < 0 && sx <= -(half * scale(swipeLeftScaleIndex))) {
        touchDelta = {};
        DispatchGesture(SwipeDirection::Left);
        ++swipeLeftScaleIndex;
        swipeRightScaleIndex = 0;
        return;
    }
    float sy = touchDelta.y * dropSensibility;
    // A drop needs travel that is more vertical than horizontal and beyond half a cell downwards:
    // with half at 0.5, sx 0.3 and sy -0.6 drop the piece, while sx 0.45 and sy -0.4 do not.
    // DispatchGesture then ends the drag, so later events of this touch are ignored.
    if (std::fabs(sx) < std::fabs(sy) && sy < -half) DispatchGesture(SwipeDirection::Down);
}

void PanelGame::OnGesture_TouchUp(const Engine::Gesture& gesture) {
    if (touchCanceled || !dragStarted || !dragging || !CanInteraction()) return;
    // Read before ClearTouch, which resets the flag; read afterwards it would be false and a
    // finished drag would dispatch once more.
    bool fired = touchGestureFired;
    ClearTouch();
    // Catches a short flick that armed the drag but ended before its travel reached a threshold:
    // the recognised swipe is dispatched instead.
    if (IsStep(gesture.swipe) && !fired && gesture.swipe != swipeDirection) DispatchGesture(gesture.swipe);
}

void PanelGame::OnGesture_SimpleTap(const Engine::Gesture& /*gesture*/) {
    if (touchCanceled || !CanInteraction() || (dragging && touchGestureFired)) return;
    ClearTouch();
    UnitBase* unit = model->currUnit.get();
    OnDragged(unit);
    ForceDrop(unit);
    Milestone(needCheckTutorialFirstDrop, AnalyticHelper::TutorialTypes::first_drop);
}

void PanelGame::DispatchGesture(SwipeDirection direction) {
    UnitBase* unit = model ? model->currUnit.get() : nullptr;
    if (!unit) {
        dragging = false;
        dragStarted = false;
        touchGestureFired = false;
        return;
    }
    // Set before the move is checked, so a step refused by a neighbour also counts as fired and
    // the release does not try it again.
    touchGestureFired = true;
    swipeDirection = direction;
    if (direction == SwipeDirection::Left || direction == SwipeDirection::Right) {
        Engine::Vector3 pos = unit->transform()->localPosition();
        int step = direction == SwipeDirection::Right ? 1 : -1;
        // The step goes from column to column, not by distance: a piece in column 2 moving right
        // gets the x of column 3. The drag limits may pull that x back, which is why the column is
        // computed anew from the clamped value.
        float x = model->GetRealX(model->GetGridX(pos.x) + step);
        x = std::min(x, unit->dragLimitRight);
        x = std::max(x, unit->dragLimitLeft);
        int col = model->GetGridX(x);
        // Coins and chests do not block, so a piece may be moved into their cell.
        auto blocks = [&](int cx, int cy) {
            UnitBase* u = model->GetUnit(cx, cy);
            return u && !u->isCoinOrChest();
        };
        if (blocks(col, model->GetGridY(pos.y - 0.1f, false))) return;
        // The neighbouring column is also tested one row further on, for a piece that is between
        // two rows. The row check keeps y + 1 inside the grid.
        if (unit->y < model->gridRows() - 1 && blocks(col, unit->y + 1)) return;
        pos.x = x;
        unit->transform()->localPosition(pos);
        OnDragged(unit);
        Milestone(needCheckTutorialFirstMove, AnalyticHelper::TutorialTypes::first_move);
        return;
    }
    if (direction == SwipeDirection::Down) {
        dragging = false;
        dragStarted = false;
        OnDragged(unit);
        ForceDrop(unit);
        ClearTouch();
        Milestone(needCheckTutorialFirstDrop, AnalyticHelper::TutorialTypes::first_drop);
    }
}

void PanelGame::ForceDrop(UnitBase* unit) {
    if (!unit || !model) return;
    // The piece leaves the hand before it falls, so DispatchGesture finds no unit to steer until
    // another one is set.
    model->currUnit = {};
    unit->ClearMotion();
    Engine::Vector3 pos = unit->transform()->localPosition();
    int x = model->GetGridX(pos.x);
    int bottom = model->GetBottom(x, unit->y, unit->hash, unit->isDraggable());
    Engine::Vector3 target{model->GetRealX(x), model->GetRealY(bottom), pos.z};
    Engine::Ref<PanelGame> self(this);
    Engine::Ref<UnitBase> ref(unit);
    // The landing is reported through Refs that are tested on arrival: if the panel or the piece
    // no longer resolves, OnDropFinished is not called.
    unit->ForceDropTo(target, [self, ref] {
        PanelGame* p = self.get();
        UnitBase* u = ref.get();
        if (p && u) p->OnDropFinished(u);
    });
    Tavix::SoundUtil::PlaySFX("SFX_swipe_down");
}
