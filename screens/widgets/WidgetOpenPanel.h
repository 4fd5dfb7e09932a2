#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {
class UIButton;
}
namespace Tavix {
class Task;
}

// A button that opens a panel by key on the scene's navigator; onOpened follows 0.1 s later
// unless the panel closed first, onClosed when it closes.
class WidgetOpenPanel : public Engine::Component {
public:
    Engine::Ref<Engine::UIButton> btnOpen;
    std::string panelType;
    std::function<void()> onOpened;
    std::function<void()> onClosed;

    bool isEnabled() const;
    void isEnabled(bool on);
    void Click();

    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Tavix::Task> openedCall_;
};
