#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Rect.h"

namespace Tavix {

struct ViewportRule;

// Sets the viewport rectangle of the camera on its object, once when it wakes, from the first
// rule of the viewport settings that matches the screen size.
class CameraViewport : public Engine::Component {
public:
    void Awake() override;

    // The rectangle a rule gives for a W x H screen, or nullopt when the rule does not match.
    static std::optional<Engine::Rect> RectFor(const ViewportRule& rule, float screenWidth, float screenHeight);
};

}  // namespace Tavix
