#pragma once
#include "engine/core/Object.h"
#include "engine/widgets/UIButton.h"

namespace Tavix {

// A button that shows `normalWidget` in every state but disabled and `disabledWidget` only when
// disabled; switched off while hovered or pressed, it goes back to normal at once.
class UIButton2 : public Engine::UIButton {
public:
    Engine::Ref<Engine::GameObject> normalWidget;
    Engine::Ref<Engine::GameObject> disabledWidget;

    void SetState(State s, bool immediate) override;
    void OnDisable() override;
};

}  // namespace Tavix
