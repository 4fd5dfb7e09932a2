#include "ui/widgets/UIButton2.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/TweenColor.h"

namespace Tavix {
namespace {
void SetActive(Engine::GameObject* go, bool on) {
    if (go && go->activeSelf() != on) go->SetActive(on);
}
}  // namespace

void UIButton2::SetState(State s, bool immediate) {
    State before = state();
    UIButton::SetState(s, immediate);
    if (s == before) return;
    SetActive(normalWidget.get(), s != State::Disabled);
    SetActive(disabledWidget.get(), s == State::Disabled);
}

void UIButton2::OnDisable() {
    if (!initialized() || (state() != State::Hover && state() != State::Pressed)) return;
    SetState(State::Normal, true);
    Engine::GameObject* t = tweenTarget.get();
    if (auto* tc = t ? t->GetComponent<Engine::TweenColor>() : nullptr) {
        tc->value(defaultColor());
        tc->enabled(false);
    }
}

}  // namespace Tavix
