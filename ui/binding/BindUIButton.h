#pragma once
#include "engine/widgets/UIButton.h"
#include "ui/binding/DataSetter.h"

namespace Tavix {

// Shows a bool as a button's enabled state, or its object's active state.
class BindUIButton : public DataSetter<bool> {
public:
    enum class ControlType { toggleActive = 0, toggleEnable = 1 };

    Engine::Ref<Engine::UIButton> uiButton;
    bool reversed = false;
    ControlType controlType = ControlType::toggleEnable;

protected:
    void OnValueChanged(bool newValue) override;
};

}  // namespace Tavix
