/*
 * Maps pointer events to a state and the state to a colour tween on the target's widget.
 * Initialisation is lazy: whichever of Awake, SetState or the default colour accessors runs first
 * records the widget's colour as the one for the normal state. Subclasses hook in through the
 * virtual OnInit and SetState.
 */
#include "engine/widgets/UIButtonColor.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/TweenColor.h"
#include "engine/widgets/UICamera.h"
#include "engine/widgets/UIWidget.h"

namespace Engine {

GameObject* UIButtonColor::target() const {
    GameObject* t = tweenTarget.get();
    return t ? t : gameObject();
}

Color UIButtonColor::defaultColor() const {
    // Reading the colour before Awake must still give the widget's own colour, hence the
    // initialisation from a const method.
    if (!initDone_) const_cast<UIButtonColor*>(this)->OnInit();
    return defaultColor_;
}

void UIButtonColor::defaultColor(Color c) {
    if (!initDone_) OnInit();
    defaultColor_ = c;
}

void UIButtonColor::Awake() {
    if (!initDone_) OnInit();
}

void UIButtonColor::Start() {
    if (!isEnabled()) SetState(State::Disabled, true);
}

void UIButtonColor::OnInit() {
    // Set first, so that code reached from here that tests the flag does not initialise again.
    initDone_ = true;
    if (!tweenTarget) tweenTarget = gameObject();
    if (auto* w = target() ? target()->GetComponent<UIWidget>() : nullptr) defaultColor_ = w->color();
}

void UIButtonColor::ResetDefaultColor() {
    if (auto* w = target() ? target()->GetComponent<UIWidget>() : nullptr) defaultColor_ = w->color();
}

Color UIButtonColor::ColorOf(State s) const {
    switch (s) {
        case State::Hover: return hover;
        case State::Pressed: return pressed;
        case State::Disabled: return disabledColor;
        case State::Normal: break;
    }
    return defaultColor_;
}

void UIButtonColor::SetState(State s, bool immediate) {
    if (!initDone_) OnInit();
    if (state_ == s) return;
    state_ = s;
    UpdateColor(immediate);
}

void UIButtonColor::UpdateColor(bool instant) {
    GameObject* t = target();
    if (!t || !t->GetComponent<UIWidget>()) return;
    TweenColor* tc = TweenColor::Begin(t, duration, ColorOf(state_));
    // For an instant change the tween is still created, then put on its end colour and switched
    // off so it does not run on.
    if (tc && instant) {
        tc->value(tc->to);
        tc->enabled(false);
    }
}

void UIButtonColor::OnDisable() {
    if (initDone_ && target()) {
        SetState(State::Normal, true);
        // SetState returns early if the state is already Normal, so a tween still on its way there
        // has to be finished here.
        if (auto* tc = target()->GetComponent<TweenColor>()) {
            tc->value(defaultColor_);
            tc->enabled(false);
        }
    }
}

void UIButtonColor::OnHover(bool over) {
    if (!isEnabled()) return;
    // While pressed, hover changes are ignored and the pressed look stays.
    if (!pressedNow_) SetState(over ? State::Hover : State::Normal, false);
}

void UIButtonColor::OnPress(bool down) {
    if (!isEnabled()) return;
    // After release only a mouse, whose ids are negative, can return to Hover, and only when still
    // over this object; a finger goes to Normal.
    pressedNow_ = down;
    if (down)
        SetState(State::Pressed, false);
    else if (UICamera::currentTouch && UICamera::currentTouch->id < 0 && UICamera::hoveredObject() == gameObject())
        SetState(State::Hover, false);
    else
        SetState(State::Normal, false);
}

void UIButtonColor::OnDragOver(GameObject* /*dragged*/) {
    if (isEnabled() && pressedNow_) SetState(State::Pressed, false);
}

void UIButtonColor::OnDragOut(GameObject* /*dragged*/) {
    if (isEnabled() && pressedNow_) SetState(State::Normal, false);
}

}  // namespace Engine
