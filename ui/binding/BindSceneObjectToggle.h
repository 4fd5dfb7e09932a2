#pragma once
#include "engine/core/GameObject.h"
#include "ui/binding/DataSetter.h"

namespace Tavix {

// Shows a bool as an object's own active state (XOR reversed).
class BindSceneObjectToggle : public DataSetter<bool> {
public:
    Engine::Ref<Engine::GameObject> go;
    bool reversed = false;

protected:
    void OnValueChanged(bool newValue) override;
};

}  // namespace Tavix
