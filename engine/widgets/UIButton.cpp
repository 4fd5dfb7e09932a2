/*
 * Adds click callbacks, an enable switch and per-state sprite names to the inherited tinting. Each
 * state change goes through SetState, which lets the base class store the state and start the
 * colour tween, then swaps the sprite. When the object has a widget, its raycastTarget flag holds
 * the enabled setting.
 */
#include "engine/widgets/UIButton.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/UISprite.h"

namespace Engine {

UIButton* UIButton::current = nullptr;

void UIButton::Awake() {
    if (auto* w = GetComponent<UIWidget>()) w->raycastTarget = true;
    UIButtonColor::Awake();
}

void UIButton::OnInit() {
    UIButtonColor::OnInit();
    if (auto* s = target() ? target()->GetComponent<UISprite>() : nullptr)
        if (normalSprite_.empty()) normalSprite_ = s->spriteName();
}

bool UIButton::isEnabled() const {
    if (!enabled() || !gameObject() || !gameObject()->activeInHierarchy()) return false;
    if (auto* w = GetComponent<UIWidget>()) return w->raycastTarget && w->enabled();
    return clickable_;
}

void UIButton::isEnabled(bool on) {
    if (isEnabled() == on) return;
    if (auto* w = GetComponent<UIWidget>())
        w->raycastTarget = on;
    else
        clickable_ = on;
    SetState(on ? State::Normal : State::Disabled, false);
}

void UIButton::normalSprite(const std::string& name) {
    if (!initDone_) OnInit();
    normalSprite_ = name;
    if (state_ == State::Normal) SetSprite(name);
}

void UIButton::SetSprite(const std::string& name) {
    auto* s = target() ? target()->GetComponent<UISprite>() : nullptr;
    // An empty or unchanged name leaves the sprite alone, and so also skips the pixel snap.
    if (!s || name.empty() || s->spriteName() == name) return;
    s->spriteName(name);
    if (pixelSnap) s->MakePixelPerfect();
}

void UIButton::SetState(State s, bool immediate) {
    if (!initDone_) OnInit();
    // Tested here as well because the base call overwrites state_, after which a real change could
    // no longer be told from a repeat.
    if (state_ == s) return;
    UIButtonColor::SetState(s, immediate);
    switch (s) {
        case State::Normal: SetSprite(normalSprite_); break;
        case State::Hover: SetSprite(hoverSprite.empty() ? normalSprite_ : hoverSprite); break;
        case State::Pressed: SetSprite(pressedSprite.empty() ? normalSprite_ : pressedSprite); break;
        case State::Disabled: SetSprite(disabledSprite.empty() ? normalSprite_ : disabledSprite); break;
    }
}

void UIButton::OnClick() {
    // A handler that clicks this same button again is ignored. It may click another button, and
    // the saved pointer then restores current afterwards.
    if (!isEnabled() || current == this) return;
    UIButton* before = current;
    current = this;
    auto keep = shared_from_this();  // a click handler may destroy the button
    EventDelegate::Execute(onClick);
    current = before;
}

}  // namespace Engine
