#include "ui/widgets/UIToggledComponents2.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/UIToggle.h"

namespace Tavix {

void UIToggledComponents2::Awake() {
    if (auto* toggle = GetComponent<Engine::UIToggle>())
        Engine::EventDelegate::Add(toggle->onChange,
                                   Engine::EventDelegate::Bind(this, "Toggle", &UIToggledComponents2::Toggle));
}

void UIToggledComponents2::Toggle() {
    if (!enabled()) return;
    Engine::UIToggle* toggle = Engine::UIToggle::current ? Engine::UIToggle::current : GetComponent<Engine::UIToggle>();
    if (!toggle) return;
    bool v = toggle->value();
    for (auto& r : activate)
        if (auto* go = r.get(); go && go->activeSelf() != v) go->SetActive(v);
    for (auto& r : deactivate)
        if (auto* go = r.get(); go && go->activeSelf() == v) go->SetActive(!v);
}

}  // namespace Tavix
