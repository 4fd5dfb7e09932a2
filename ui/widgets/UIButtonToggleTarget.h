#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Tavix {

// Each click of the button on its object flips `target` between active and inactive.
class UIButtonToggleTarget : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> target;

    void Start() override;
    void OnClick_Toggle();
};

}  // namespace Tavix
