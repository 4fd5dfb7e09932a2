/*
 * Builds each shared wait on first use as a function-local static, so callers get a reference to
 * one object, and steps the timed progress wait by frame time.
 */
#include "core/time/WaitUtil.h"

#include <cmath>

#include "engine/core/Time.h"

namespace Tavix {

const Engine::EndOfFrame& WaitUtil::waitForEndOfFrame() {
    static const Engine::EndOfFrame w;
    return w;
}
const Engine::WaitSeconds& WaitUtil::waitForMilliseconds50() {
    static const Engine::WaitSeconds w(0.05f);
    return w;
}
const Engine::WaitSeconds& WaitUtil::waitForMilliseconds100() {
    static const Engine::WaitSeconds w(0.1f);
    return w;
}
const Engine::WaitSeconds& WaitUtil::waitForMilliseconds500() {
    static const Engine::WaitSeconds w(0.5f);
    return w;
}
const Engine::WaitRealSeconds& WaitUtil::waitForMilliseconds50RT() {
    static const Engine::WaitRealSeconds w(0.05f);
    return w;
}
const Engine::WaitRealSeconds& WaitUtil::waitForMilliseconds100RT() {
    static const Engine::WaitRealSeconds w(0.1f);
    return w;
}
const Engine::WaitRealSeconds& WaitUtil::waitForMilliseconds500RT() {
    static const Engine::WaitRealSeconds w(0.5f);
    return w;
}

bool WaitUtil::ExecuteForSeconds::keepWaiting() {
    // Zero elapsed over a zero duration is not a number, which the next line turns into 1.
    float progress = elapsed / duration;
    progress = std::isnan(progress) ? 1.0f : (progress < 0 ? 0 : (progress > 1 ? 1 : progress));
    if (handle) handle(progress);
    // The old value decides, so the frame that reports 1 also ends the wait: with duration 1,
    // elapsed 0.9 goes on and 1.1 stops.
    const float before = elapsed;
    elapsed += Engine::Time::deltaTime();
    return before < duration;
}

}  // namespace Tavix
