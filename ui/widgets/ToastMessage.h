#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include "engine/widgets/UILabel.h"

namespace Tavix {

// A toast on a toast template. The base shows its text and never ends by itself.
class ToastMessage : public Engine::Component {
public:
    Engine::Ref<Engine::UILabel> lblMessage;
    // How far older toasts move down when this one appears.
    float _height = 100.0f;
    float height() const { return _height; }
    std::function<void()> onEnded;

    virtual void SetMessage(const std::string& message);
    // Keeps the end action; it runs when the toast ends.
    virtual void Show(std::function<void()> ended);
    // Forgets the end action: the toast never ends.
    virtual void Stop();

    void OnDestroy() override { onEnded = nullptr; }
};

}  // namespace Tavix
