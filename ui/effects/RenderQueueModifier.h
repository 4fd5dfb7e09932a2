#pragma once
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {
class UIWidget;
class WorldRenderer;
}  // namespace Engine

namespace Tavix {

// Keeps the ordinary renderers under its object (particles inside a panel) drawn in front of or
// behind a widget, by giving their materials a render queue offset from the widget's.
class RenderQueueModifier : public Engine::Component {
public:
    enum class RenderType { Front = 0, Back = 1 };

    Engine::Ref<Engine::UIWidget> target;
    RenderType type = RenderType::Front;
    int queueOffset = 1000;
    std::vector<Engine::Ref<Engine::WorldRenderer>> renderers;
    int lastQueue = 0;

    void SetTarget(Engine::UIWidget* widget) { target = widget; }

    // The render queue of the widget's draw: widgets are drawn by panel, in panel depth order, so
    // it is the base UI queue plus the depth of the widget's panel; none without a panel.
    static std::optional<int> DrawQueueOf(const Engine::UIWidget* widget);

    void Start() override;
    void FixedUpdate() override;
};

}  // namespace Tavix
