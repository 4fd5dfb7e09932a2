#pragma once
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Engine {
class Material;
}

namespace Tavix {

// Fades a flash colour out over the sprite renderer on its object ("_FlashColor" at the strength
// "_FlashAmount" of the renderer's own material), in scaled time.
class SpriteFlash : public Engine::Component {
public:
    Engine::Color color;
    float duration = 0.0f;
    std::shared_ptr<Engine::Material> mat;
    Engine::RoutineHandle task;  // the running flash; reads false when none

    // Starts the flash again from full strength.
    void Flash();

    void Awake() override;
    void Start() override;

private:
    Engine::Routine FlashRoutine();
};

}  // namespace Tavix
