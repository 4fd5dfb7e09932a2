/*
 * Reads and writes the clock kept in the current World's Impl; nothing is stored here. Without a
 * World the getters return fixed defaults (0, a time scale of 1, a fixed step of 0.02) and the
 * setters do nothing.
 */
#include "engine/core/Time.h"

#include "engine/core/WorldImpl.h"

namespace Engine {
namespace {
World::Impl* W() { return World::Exists() ? &World::Get().impl() : nullptr; }
}  // namespace

float Time::deltaTime() { auto* w = W(); return w ? w->deltaTime : 0.0f; }
float Time::unscaledDeltaTime() { auto* w = W(); return w ? w->unscaledDeltaTime : 0.0f; }
float Time::time() { auto* w = W(); return w ? static_cast<float>(w->time) : 0.0f; }
float Time::unscaledTime() { auto* w = W(); return w ? static_cast<float>(w->unscaledTime) : 0.0f; }
// Skips the narrowing to float, whose steps grow to about 2 ms past 16384 seconds.
double Time::timeAsDouble() { auto* w = W(); return w ? w->time : 0.0; }
double Time::unscaledTimeAsDouble() { auto* w = W(); return w ? w->unscaledTime : 0.0; }
float Time::realtimeSinceStartup() { return unscaledTime(); }
float Time::timeScale() { auto* w = W(); return w ? w->timeScale : 1.0f; }
void Time::timeScale(float s) {
    // Negative scales become 0, so -0.5 pauses scaled time instead of reversing it.
    if (auto* w = W()) w->timeScale = s < 0 ? 0 : s;
}
int Time::frameCount() { auto* w = W(); return w ? w->frameCount : 0; }
float Time::fixedDeltaTime() { auto* w = W(); return w ? w->fixedDeltaTime : 0.02f; }
void Time::fixedDeltaTime(float s) {
    if (auto* w = W()) w->fixedDeltaTime = s;
}
float Time::fixedTime() { auto* w = W(); return w ? static_cast<float>(w->fixedTime) : 0.0f; }

}  // namespace Engine
