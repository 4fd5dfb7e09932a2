#include "ui/binding/BindUIButton.h"

#include "ui/widgets/WidgetExtension.h"

namespace Tavix {

void BindUIButton::OnValueChanged(bool newValue) {
    Engine::UIButton* button = uiButton.get();
    if (!button) return;
    bool v = newValue != reversed;
    if (controlType == ControlType::toggleEnable) button->isEnabled(v);
    else WidgetExtension::ToggleActive(button, v);
}

}  // namespace Tavix
