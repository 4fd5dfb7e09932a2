#include "ui/widgets/UIButtonToggleTarget.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/UIButton.h"

namespace Tavix {

void UIButtonToggleTarget::Start() {
    auto* button = GetComponent<Engine::UIButton>();
    if (!button || !target) return;
    Engine::EventDelegate::Add(button->onClick,
                               Engine::EventDelegate::Bind(this, "OnClick_Toggle", &UIButtonToggleTarget::OnClick_Toggle));
}

void UIButtonToggleTarget::OnClick_Toggle() {
    if (auto* t = target.get()) t->SetActive(!t->activeSelf());
}

}  // namespace Tavix
