#include "core/math/EasingUtil.h"

#include <cmath>

#include "core/math/Rounding.h"
#include "core/math/SinLookup.h"
#include "engine/core/Mathf.h"

namespace Tavix {

namespace {
constexpr float PI = 3.14159265358979323846f;
constexpr float BackS = 1.70158f;
}  // namespace

#define TAVIX_OUT_IN(F)                                                               \
    float EasingUtil::F##OutIn(float t, float b, float c, float d) {                  \
        if (t < d / 2) return F##Out(t * 2, b, c / 2, d);                              \
        return F##In(t * 2 - d, b + c / 2, c / 2, d);                                  \
    }

float EasingUtil::Linear(float t, float b, float c, float d) { return c * t / d + b; }

float EasingUtil::SineIn(float t, float b, float c, float d) { return -c * SinLookup::CosWithRadian(t / d * PI_HALF) + c + b; }
float EasingUtil::SineOut(float t, float b, float c, float d) { return c * SinLookup::SinWithRadian(t / d * PI_HALF) + b; }
float EasingUtil::SineInOut(float t, float b, float c, float d) { return -c / 2 * (SinLookup::CosWithRadian(PI * t / d) - 1) + b; }
TAVIX_OUT_IN(Sine)

float EasingUtil::QuadIn(float t, float b, float c, float d) { t /= d; return c * t * t + b; }
float EasingUtil::QuadOut(float t, float b, float c, float d) { t /= d; return -c * t * (t - 2) + b; }
float EasingUtil::QuadInOut(float t, float b, float c, float d) {
    t /= d / 2;
    if (t < 1) return c / 2 * t * t + b;
    t -= 1;
    return -c / 2 * (t * (t - 2) - 1) + b;
}
TAVIX_OUT_IN(Quad)

float EasingUtil::CubicIn(float t, float b, float c, float d) { t /= d; return c * t * t * t + b; }
float EasingUtil::CubicOut(float t, float b, float c, float d) { t = t / d - 1; return c * (t * t * t + 1) + b; }
float EasingUtil::CubicInOut(float t, float b, float c, float d) {
    t /= d / 2;
    if (t < 1) return c / 2 * t * t * t + b;
    t -= 2;
    return c / 2 * (t * t * t + 2) + b;
}
TAVIX_OUT_IN(Cubic)

float EasingUtil::QuartIn(float t, float b, float c, float d) { t /= d; return c * t * t * t * t + b; }
float EasingUtil::QuartOut(float t, float b, float c, float d) { t = t / d - 1; return -c * (t * t * t * t - 1) + b; }
float EasingUtil::QuartInOut(float t, float b, float c, float d) {
    t /= d / 2;
    if (t < 1) return c / 2 * t * t * t * t + b;
    t -= 2;
    return -c / 2 * (t * t * t * t - 2) + b;
}
TAVIX_OUT_IN(Quart)

float EasingUtil::QuintIn(float t, float b, float c, float d) { t /= d; return c * t * t * t * t * t + b; }
float EasingUtil::QuintOut(float t, float b, float c, float d) { t = t / d - 1; return c * (t * t * t * t * t + 1) + b; }
float EasingUtil::QuintInOut(float t, float b, float c, float d) {
    t /= d / 2;
    if (t < 1) return c / 2 * t * t * t * t * t + b;
    t -= 2;
    return c / 2 * (t * t * t * t * t + 2) + b;
}
TAVIX_OUT_IN(Quint)

float EasingUtil::ExpoIn(float t, float b, float c, float d) { return c * std::pow(2.0f, 10 * (t / d - 1)) + b; }
float EasingUtil::ExpoOut(float t, float b, float c, float d) { return c * (-std::pow(2.0f, -10 * t / d) + 1) + b; }
float EasingUtil::ExpoInOut(float t, float b, float c, float d) {
    t /= d / 2;
    if (t < 1) return c / 2 * std::pow(2.0f, 10 * (t - 1)) + b;
    return c / 2 * (-std::pow(2.0f, -10 * (t - 1)) + 2) + b;
}
TAVIX_OUT_IN(Expo)

float EasingUtil::CircIn(float t, float b, float c, float d) { t /= d; return -c * (std::sqrt(1 - t * t) - 1) + b; }
float EasingUtil::CircOut(float t, float b, float c, float d) { t = t / d - 1; return c * std::sqrt(1 - t * t) + b; }
float EasingUtil::CircInOut(float t, float b, float c, float d) {
    t /= d / 2;
    if (t < 1) return -c / 2 * (std::sqrt(1 - t * t) - 1) + b;
    t -= 2;
    return c / 2 * (std::sqrt(1 - t * t) + 1) + b;
}
TAVIX_OUT_IN(Circ)

float EasingUtil::BackIn(float t, float b, float c, float d) { t /= d; return c * t * t * ((BackS + 1) * t - BackS) + b; }
float EasingUtil::BackOut(float t, float b, float c, float d) { t = t / d - 1; return c * (t * t * ((BackS + 1) * t + BackS) + 1) + b; }
float EasingUtil::BackInOut(float t, float b, float c, float d) {
    const float s = BackS * 1.525f;
    t /= d / 2;
    if (t < 1) return c / 2 * (t * t * ((s + 1) * t - s)) + b;
    t -= 2;
    return c / 2 * (t * t * ((s + 1) * t + s) + 2) + b;
}
TAVIX_OUT_IN(Back)

float EasingUtil::BounceOut(float t, float b, float c, float d) {
    t /= d;
    if (t < 1 / 2.75f) return c * (7.5625f * t * t) + b;
    if (t < 2 / 2.75f) { t -= 1.5f / 2.75f; return c * (7.5625f * t * t + 0.75f) + b; }
    if (t < 2.5f / 2.75f) { t -= 2.25f / 2.75f; return c * (7.5625f * t * t + 0.9375f) + b; }
    t -= 2.625f / 2.75f;
    return c * (7.5625f * t * t + 0.984375f) + b;
}
float EasingUtil::BounceIn(float t, float b, float c, float d) { return c - BounceOut(d - t, 0, c, d) + b; }
float EasingUtil::BounceInOut(float t, float b, float c, float d) {
    if (t < d / 2) return BounceIn(t * 2, 0, c, d) / 2 + b;
    return BounceOut(t * 2 - d, 0, c, d) / 2 + c / 2 + b;
}
TAVIX_OUT_IN(Bounce)

float EasingUtil::ElasticOut(float t, float b, float c, float d) {
    if (t / d == 1) return b + c;
    const float p = d * 0.3f, s = p / 4;
    return c * std::pow(2.0f, -10 * t / d) * std::sin((t - s) * (2 * PI) / p) + c + b;
}
float EasingUtil::ElasticIn(float t, float b, float c, float d) {
    if (t / d == 1) return b + c;
    const float p = d * 0.3f, s = p / 4;
    return b - c * std::pow(2.0f, 10 * (t / d - 1)) * std::sin((t - d - s) * (2 * PI) / p);
}
float EasingUtil::ElasticInOut(float t, float b, float c, float d) {
    const float tt = t / (d / 2);
    if (tt == 2) return b + c;
    const float p = d * 0.45f, s = p / 4;
    const float phase = std::sin(((tt - 1) * d - s) * (2 * PI) / p);
    if (tt < 1) return b - c / 2 * std::pow(2.0f, 10 * (tt - 1)) * phase;
    return c / 2 * std::pow(2.0f, -10 * (tt - 1)) * phase + c + b;
}
TAVIX_OUT_IN(Elastic)
#undef TAVIX_OUT_IN

float EasingUtil::Punch(float t, float /*b*/, float c, float d) {
    const float x = t / d;
    if (x == 0 || x == 1) return 1;
    return 1 + c * std::pow(2.0f, -10 * x) * SinLookup::SinWithRadian(x * (2 * PI) / 0.3f);
}

Engine::Vector3 EasingUtil::Bezier2(Engine::Vector3 p1, Engine::Vector3 p2, Engine::Vector3 c1, float t) {
    const float u = 1 - t;
    return p1 * (u * u) + c1 * (2 * t * u) + p2 * (t * t);
}

Engine::Vector3 EasingUtil::Bezier3(Engine::Vector3 p1, Engine::Vector3 p2, Engine::Vector3 c1, Engine::Vector3 c2, float t) {
    return p1 + ((c1 - p1) * 3 + (p1 * 3 - c1 * 6 + c2 * 3 + (-p1 + c1 * 3 - c2 * 3 + p2) * t) * t) * t;
}

float EasingUtil::SpringLerp(float strength, float deltaTime) {
    const int64_t ms = Rounding::ToEvenInt64(static_cast<double>(deltaTime) * 1000.0);
    float r = 0;
    for (int64_t i = 0; i < ms; ++i) {
        const float next = Engine::Mathf::Lerp(r, 1, strength * 0.001f);
        if (next == r) break;  // settled: further steps change nothing (and a long pause costs nothing)
        r = next;
    }
    return r;
}

float EasingUtil::SpringLerp(float from, float to, float strength, float deltaTime) {
    return Engine::Mathf::Lerp(from, to, SpringLerp(strength, deltaTime));
}

Engine::Vector3 EasingUtil::SpringLerp(Engine::Vector3 from, Engine::Vector3 to, float strength, float deltaTime) {
    return Engine::Vector3::Lerp(from, to, SpringLerp(strength, deltaTime));
}

Engine::Quaternion EasingUtil::SpringLerp(Engine::Quaternion from, Engine::Quaternion to, float strength, float deltaTime) {
    return Engine::Quaternion::Slerp(from, to, SpringLerp(strength, deltaTime));
}

}  // namespace Tavix
