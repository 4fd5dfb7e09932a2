#pragma once
#include "engine/widgets/UIToggle.h"
#include "ui/binding/DataSetter.h"

namespace Tavix {

// Shows a bool as a toggle's value (XOR reversed), set only when it differs.
class BindUIToggle : public DataSetter<bool> {
public:
    Engine::Ref<Engine::UIToggle> uiToggle;
    bool reversed = false;

protected:
    void OnValueChanged(bool newValue) override {
        auto* t = uiToggle.get();
        bool v = newValue != reversed;
        if (t && t->value() != v) t->value(v);
    }
};

}  // namespace Tavix
