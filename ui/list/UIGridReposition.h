#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Engine {
class UIGrid;
}

namespace Tavix {

// Lays the grid on its object out when it starts and once more after that frame's end (when the
// children have settled), then switches itself off.
class UIGridReposition : public Engine::Component {
public:
    Engine::Ref<Engine::UIGrid> widGrid;

    void Awake() override;
    void Start() override;
    void Reposition();

private:
    Engine::Routine DoReposition();
};

}  // namespace Tavix
