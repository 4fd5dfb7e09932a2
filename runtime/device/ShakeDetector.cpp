/*
 * Compares accelerometer readings, taken once per frame, with a smoothed value that follows them
 * slowly. Start turns the smoothing and threshold settings into the factors Update uses, so
 * changing those settings later has no effect until Start runs again. After a shake, a countdown
 * pauses sampling. The listener list is static and shared by all detectors.
 */
#include "runtime/device/ShakeDetector.h"

#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/device/Accelerometer.h"

namespace Tavix {
namespace {

std::string Fixed1(float v) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 1);
    return std::string(buf, r.ptr);
}

std::string Format(const Engine::Vector3& v) {
    return "(" + Fixed1(v.x) + ", " + Fixed1(v.y) + ", " + Fixed1(v.z) + ")";
}

}  // namespace

ShakeDetector* ShakeDetector::instance() {
    if (ShakeDetector* cached = _instance.get()) return cached;
    auto* found = Engine::World::Get().FindObjectOfType<ShakeDetector>();
    if (!found) found = Engine::GameObject::Create("_ShakeDetector")->AddComponent<ShakeDetector>();
    _instance = Engine::Ref<ShakeDetector>(found);
    return found;
}

std::string ShakeDetector::ToString() const {
    return "[ShakeDetector]\n  lowPassValue=" + Format(lowPassValue) + "\n  deltaAcceleration=" +
           Format(deltaAcceleration);
}

void ShakeDetector::Start() {
    // A zero kernel width would divide by zero; it means "no smoothing", a factor of 1.
    lowPassFilterFactor =
        lowPassKernelWidthInSeconds > 0.0f ? accelerometerUpdateInterval / lowPassKernelWidthInSeconds : 1.0f;
    // Squared once here so Update can compare squared lengths without a root: a threshold of 2
    // becomes 4.
    detectionThreshold = shakeDetectionThreshold * shakeDetectionThreshold;
    lowPassValue = Engine::Accelerometer::Read();
    fired = 0.0f;
}

void ShakeDetector::Update() {
    if (fired > 0.0f) {
        fired -= Engine::Time::deltaTime();
        return;
    }
    acceleration = Engine::Accelerometer::Read();
    // With the defaults the factor is 1/60, so a sudden jump of 3 on one axis leaves a delta of
    // 2.95, whose square of about 8.7 passes the threshold of 4.
    lowPassValue = Engine::Vector3::Lerp(lowPassValue, acceleration, lowPassFilterFactor);
    deltaAcceleration = acceleration - lowPassValue;
    if (deltaAcceleration.sqrMagnitude() >= detectionThreshold) {
        fired = repeatDelay;
        onShakeDetected.Dispatch();
    }
}

void ShakeDetector::OnDestroy() {
    // Listeners go with the detector, so they must subscribe again for a new one.
    _instance.reset();
    onShakeDetected.Clear();
}

}  // namespace Tavix
