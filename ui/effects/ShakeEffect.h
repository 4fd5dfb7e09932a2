#pragma once
#include "engine/core/Resources.h"
#include "engine/core/Vector3.h"

namespace Engine {
class Transform;
}

// How the camera shakes when the game is lost: a position shake of the camera's root.
class ShakeEffect : public Engine::SettingsAsset {
public:
    float shakeCameraDuration = 0.3f;
    Engine::Vector3 shakeCameraStrength{1, 1, 1};
    int shakeCameraVibrato = 42;
    float shakeCameraRandomness = 70.0f;
    bool shakeCameraFadeOut = false;

    // Shakes the root around local zero and leaves it at zero, also when a shake was running.
    void Shake(Engine::Transform* cameraRoot) const;

    void Apply(const Engine::SettingsReader& values) override;
};
