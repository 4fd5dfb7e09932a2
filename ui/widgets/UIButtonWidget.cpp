#include "ui/widgets/UIButtonWidget.h"

#include "engine/core/GameObject.h"

namespace Tavix {

void UIButtonWidget::SetState(State s, bool immediate) {
    UIButton::SetState(s, immediate);
    for (auto* w : {normalWidget.get(), hoverWidget.get(), pressedWidget.get(), disabledWidget.get()})
        if (w) w->SetActive(false);
    Engine::GameObject* shown = nullptr;
    switch (s) {
        case State::Normal: shown = normalWidget.get(); break;
        case State::Hover: shown = hoverWidget.get(); break;
        case State::Pressed: shown = pressedWidget.get(); break;
        case State::Disabled: shown = disabledWidget.get(); break;
        default: return;
    }
    if (!shown) shown = normalWidget.get();
    if (shown) shown->SetActive(true);
}

}  // namespace Tavix
