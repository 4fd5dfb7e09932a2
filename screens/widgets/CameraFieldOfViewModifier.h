#pragma once
#include "engine/core/Component.h"

// On screens taller than 16:9 widens its camera's view in proportion, once, when it wakes.
class CameraFieldOfViewModifier : public Engine::Component {
public:
    float camsizeHD = 5.14f;
    float camsize9x23 = 6.7f;
    float ratioHD = 0.0f;
    float ratioX = 0.0f;

    void Awake() override;
    // The orthographic size for a screen of that height-to-width ratio, or none (negative) when
    // the screen is not taller than 16:9.
    float SizeFor(float ratio) const;
};
