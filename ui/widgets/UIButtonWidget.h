#pragma once
#include "engine/core/Object.h"
#include "engine/widgets/UIButton.h"

namespace Tavix {

// A button that shows exactly one of four objects for its state; a state without its own object
// shows `normalWidget`.
class UIButtonWidget : public Engine::UIButton {
public:
    Engine::Ref<Engine::GameObject> normalWidget;
    Engine::Ref<Engine::GameObject> hoverWidget;
    Engine::Ref<Engine::GameObject> pressedWidget;
    Engine::Ref<Engine::GameObject> disabledWidget;

    void SetState(State s, bool immediate) override;
};

}  // namespace Tavix
