#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector3.h"
#include "runtime/signals/Multicast.h"

namespace Tavix {

// Watches the accelerometer and tells listeners when the device is shaken: a sudden change
// against the low-passed acceleration, reported at most once per repeat delay.
class ShakeDetector : public Engine::Component {
public:
    // The detector of the loaded scenes, else a new one on "_ShakeDetector" (not kept across
    // scene changes).
    static ShakeDetector* instance();

    static inline Multicast<> onShakeDetected;

    float accelerometerUpdateInterval = 1.0f / 60.0f;
    float lowPassKernelWidthInSeconds = 1.0f;
    float shakeDetectionThreshold = 2.0f;
    float repeatDelay = 1.4f;

    float lowPassFilterFactor = accelerometerUpdateInterval / lowPassKernelWidthInSeconds;
    float detectionThreshold = shakeDetectionThreshold * shakeDetectionThreshold;
    Engine::Vector3 lowPassValue;
    Engine::Vector3 acceleration;
    Engine::Vector3 deltaAcceleration;
    float fired = 0.0f;

    std::string ToString() const;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static inline Engine::Ref<ShakeDetector> _instance;
};

}  // namespace Tavix
