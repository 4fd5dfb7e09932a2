/*
 * Keeps an on/off state, mirrors it in a sprite's alpha and tells listeners about changes. Enabled
 * toggles sit in a shared registry, through which a group finds its other members. Clicks go
 * through value(), which applies the group rule, and then Set(), which changes the state; before
 * Start both only record the starting state.
 */
#include "engine/widgets/UIToggle.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/widgets/TweenAlpha.h"
#include "engine/widgets/UIWidget.h"

namespace Engine {
namespace {
std::vector<UIToggle*>& Registry() {
    static std::vector<UIToggle*> list;
    return list;
}
}  // namespace

UIToggle* UIToggle::current = nullptr;

UIToggle* UIToggle::GetActiveToggle(int group) {
    for (auto* t : Registry())
        if (t->group == group && t->isActive_) return t;
    return nullptr;
}

void UIToggle::Awake() {
    if (auto* w = GetComponent<UIWidget>()) w->raycastTarget = true;
}

void UIToggle::OnEnable() {
    if (std::find(Registry().begin(), Registry().end(), this) == Registry().end()) Registry().push_back(this);
}
void UIToggle::OnDisable() { std::erase(Registry(), this); }
void UIToggle::OnDestroy() { std::erase(Registry(), this); }

void UIToggle::Start() {
    if (started_) return;
    started_ = true;
    // Starts from the opposite state so that Set sees a change instead of returning early; the
    // sprite is then snapped into place and the change list runs once.
    isActive_ = !startsActive;
    bool inst = instantTween;
    instantTween = true;
    Set(startsActive, true);
    instantTween = inst;
}

void UIToggle::value(bool on) {
    if (!started_)
        startsActive = on;
    else if (group == 0 || on || optionCanBeNone)
        Set(on, true);
}

void UIToggle::OnClick() {
    if (!enabled()) return;
    if (group != 0 && isActive_ && !optionCanBeNone) return;  // a radio button stays on
    value(!isActive_);
}

void UIToggle::ShowActive(bool instant) {
    UIWidget* w = activeSprite.get();
    if (!w) return;
    float a = isActive_ ? 1.0f : 0.0f;
    if (instant || !started_) {
        // A fade still running would overwrite the alpha set below.
        if (auto* t = w->GetComponent<TweenAlpha>()) t->enabled(false);
        w->alpha(a);
    } else {
        TweenAlpha::Begin(w->gameObject(), 0.15f, a);
    }
}

void UIToggle::Set(bool on, bool notify) {
    if (!started_) {
        startsActive = on;
        isActive_ = on;
        ShowActive(true);
        return;
    }
    if (isActive_ == on) return;
    // Radio group: turning one on turns the others off first.
    if (group != 0 && on) {
        // Loops over a copy, since the listeners run by Set may enable or disable toggles and so
        // alter the registry.
        auto others = Registry();
        for (auto* t : others)
            if (t != this && t->group == group && t->isActive_) t->Set(false, true);
    }
    isActive_ = on;
    ShowActive(instantTween);
    if (notify) {
        // Holds the toggle while its listeners run, as one of them may release it.
        auto keep = shared_from_this();
        UIToggle* before = current;
        current = this;
        EventDelegate::Execute(onChange);
        current = before;
    }
}

}  // namespace Engine
