/*
 * Passes input callbacks on as events and keeps the press, drag and pinch state that spans several
 * of them. Drag steps go to onDrag below two input sources and to PinchStep otherwise; a pinch
 * starts there but ends in OnPress.
 */
#include "ui/input/FallThroughCatcher.h"

#include "engine/widgets/UICamera.h"

namespace Tavix {

void FallThroughCatcher::Awake() { Engine::UICamera::fallThrough(gameObject()); }

void FallThroughCatcher::OnPress(bool pressed) {
    isPressing_ = pressed;
    onPress.Dispatch(pressed);
    if (pressed) {
        onPressStart.Dispatch();
        return;
    }
    onPressEnd.Dispatch();
    // A release ends the pinch only when at most one input source is counted, so lifting one of
    // three fingers need not end it.
    if (isRunningPinch_ && Engine::UICamera::CountInputSources() <= 1) {
        isRunningPinch_ = false;
        onPinchEnd.Dispatch();
    }
}

void FallThroughCatcher::OnDrag(Engine::Vector2 delta) {
    // The first step only arms the drag; its delta is dropped.
    if (!isRunningDrag_) {
        isRunningDrag_ = true;
        return;
    }
    if (Engine::UICamera::CountInputSources() < 2)
        onDrag.Dispatch(delta);
    else
        PinchStep();
}

void FallThroughCatcher::OnDragEnd() {
    isRunningDrag_ = false;
    onDragEnd.Dispatch();
}

void FallThroughCatcher::PinchStep() {
    Engine::UITouch* a = Engine::UICamera::GetTouch(0, true);
    Engine::UITouch* b = Engine::UICamera::GetTouch(1, true);
    if (!a || !b) return;
    float distance = Engine::Vector2::Distance(a->pos, b->pos);
    // The first pinch step fixes the reference distance: 200 at the start and 300 now report 1.5.
    if (!isRunningPinch_) {
        isRunningPinch_ = true;
        initialDistanceOfPinch_ = distance;
        onPinchStart.Dispatch();
    }
    // Fingers that began on one spot give no ratio to report.
    if (initialDistanceOfPinch_ > 0.0f) onPinch.Dispatch(distance / initialDistanceOfPinch_);
}

}  // namespace Tavix
