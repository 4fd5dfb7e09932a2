#pragma once
#include "ui/binding/DataSetter.h"
#include "ui/widgets/UISpan.h"

namespace Tavix {

// Applies a widget span with the bound banner state (XOR reversed).
class BindUISpan : public DataSetter<bool> {
public:
    Engine::Ref<UISpan> uiSpan;
    bool reversed = false;

protected:
    void OnValueChanged(bool newValue) override {
        if (auto* s = uiSpan.get()) s->Apply(newValue != reversed);
    }
};

}  // namespace Tavix
