#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/Collider.h"
#include "engine/widgets/EventDelegate.h"

namespace Tavix {

// Runs toolkit delegate lists when another collider enters or leaves this object's trigger
// volume, so authored objects can react to triggers without code of their own.
class ColliderEventProxy : public Engine::Component, public Engine::ITriggerHandler {
public:
    std::vector<Engine::EventDelegate> onTriggerEnter;
    std::vector<Engine::EventDelegate> onTriggerExit;

    void OnTriggerEnter(Engine::Collider* other) override;
    void OnTriggerExit(Engine::Collider* other) override;
};

}  // namespace Tavix
