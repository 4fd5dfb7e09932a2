/*
 * Shakes a camera root with a position tween whose duration, strength, vibrato, randomness and
 * fade-out come from settings through Apply. Shake first kills a running tween and puts the root
 * at local zero, so repeated shakes do not drift.
 */
#include "ui/effects/ShakeEffect.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

void ShakeEffect::Shake(Engine::Transform* cameraRoot) const {
    if (!cameraRoot) return;
    // A running shake would otherwise go on moving the root and end wherever it started from.
    Engine::Tweens::Kill(cameraRoot);
    cameraRoot->localPosition(Engine::Vector3::zero());
    // The tween completes later, so its callback holds a Ref and skips the reset if the root is
    // gone.
    Engine::Ref<Engine::Transform> root(cameraRoot);
    Engine::Tweens::ShakePosition(cameraRoot, shakeCameraDuration, shakeCameraStrength, shakeCameraVibrato,
                                  shakeCameraRandomness, false, shakeCameraFadeOut)
        .OnComplete([root] {
            if (auto* t = root.get()) t->localPosition(Engine::Vector3::zero());
        });
}

void ShakeEffect::Apply(const Engine::SettingsReader& values) {
    values.Get("shakeCameraDuration", shakeCameraDuration);
    values.Get("shakeCameraStrength", shakeCameraStrength);
    values.Get("shakeCameraVibrato", shakeCameraVibrato);
    values.Get("shakeCameraRandomness", shakeCameraRandomness);
    values.Get("shakeCameraFadeOut", shakeCameraFadeOut);
}
