#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Tavix {

// Follows the toggle on its object: `activate` objects take its value as their active state,
// `deactivate` objects the opposite. Ignores changes while the component is disabled.
class UIToggledComponents2 : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::GameObject>> activate;
    std::vector<Engine::Ref<Engine::GameObject>> deactivate;

    void Awake() override;
    void Toggle();
};

}  // namespace Tavix
