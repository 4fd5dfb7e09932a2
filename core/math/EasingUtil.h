#pragma once
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace Tavix {

// Easing curves (t elapsed, b begin, c change, d duration) and interpolation helpers.
struct EasingUtil final {
    EasingUtil() = delete;
    static constexpr float PI_HALF = 1.5707964f;

    static float Linear(float t, float b, float c, float d);
#define TAVIX_EASING_FAMILY(F)                               \
    static float F##In(float t, float b, float c, float d);    \
    static float F##Out(float t, float b, float c, float d);   \
    static float F##InOut(float t, float b, float c, float d); \
    static float F##OutIn(float t, float b, float c, float d);
    TAVIX_EASING_FAMILY(Sine)
    TAVIX_EASING_FAMILY(Quad)
    TAVIX_EASING_FAMILY(Cubic)
    TAVIX_EASING_FAMILY(Quart)
    TAVIX_EASING_FAMILY(Quint)
    TAVIX_EASING_FAMILY(Expo)
    TAVIX_EASING_FAMILY(Circ)
    TAVIX_EASING_FAMILY(Back)
    TAVIX_EASING_FAMILY(Bounce)
    TAVIX_EASING_FAMILY(Elastic)
#undef TAVIX_EASING_FAMILY

    // A factor around 1 for a scale punch; b is not used.
    static float Punch(float t, float b, float c, float d);
    static Engine::Vector3 Bezier2(Engine::Vector3 p1, Engine::Vector3 p2, Engine::Vector3 c1, float t);
    static Engine::Vector3 Bezier3(Engine::Vector3 p1, Engine::Vector3 p2, Engine::Vector3 c1, Engine::Vector3 c2, float t);
    static float SpringLerp(float strength, float deltaTime);
    static float SpringLerp(float from, float to, float strength, float deltaTime);
    static Engine::Vector3 SpringLerp(Engine::Vector3 from, Engine::Vector3 to, float strength, float deltaTime);
    static Engine::Quaternion SpringLerp(Engine::Quaternion from, Engine::Quaternion to, float strength, float deltaTime);
};

}  // namespace Tavix
