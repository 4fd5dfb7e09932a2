#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {
class UIButton;
}

// A button that changes to a scene of the scene table.
class WidgetChangeScene : public Engine::Component {
public:
    Engine::Ref<Engine::UIButton> btnChange;
    std::string sceneType;

    bool isEnabled() const;
    void isEnabled(bool on);
    void Click();

    void Awake() override;
};
