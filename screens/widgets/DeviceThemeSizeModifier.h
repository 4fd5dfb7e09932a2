#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

// On screens wider than 16:9 (tablets) moves and scales its object to the authored fit, once,
// when it wakes.
class DeviceThemeSizeModifier : public Engine::Component {
public:
    Engine::Vector3 targetScale{1.1f, 1.1f, 1.1f};
    Engine::Vector3 targetPosition{0, -0.42f, 0};
    float ratioHD = 0.0f;

    void Awake() override;
};
