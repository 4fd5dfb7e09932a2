/*
 * Shapes a linear fraction with closed formulas and converts ease kinds to and from names.
 * Easing::Evaluate settles both ends itself and hands Eval only fractions strictly between 0 and
 * 1, so the formulas need not hit 0 and 1 exactly. Easing::Value blends two numbers with that
 * result. Name and Parse share one table indexed by the enum's numeric value.
 */
#include "engine/tween/Ease.h"

#include <cmath>

namespace Engine {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kBack = 1.70158;

// Four parabolas of equal steepness. The first climbs from 0 to 1 at t = 1/2.75; the later ones
// shift t to the middle of their arc, dip to 0.75, 0.9375 and 0.984375 there, and are back at 1 at
// their edges. At t = 2/2.75 the second gives 0.25 + 0.75 = 1.
double BounceOut(double t) {
    if (t < 1 / 2.75) return 7.5625 * t * t;
    if (t < 2 / 2.75) {
        t -= 1.5 / 2.75;
        return 7.5625 * t * t + 0.75;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return 7.5625 * t * t + 0.9375;
    }
    t -= 2.625 / 2.75;
    return 7.5625 * t * t + 0.984375;
}

// A sine wave whose swing doubles with each tenth of t. The quarter-period shift s puts the wave
// at its trough when t is 1, so the negated result ends at exactly the target: -(1 * -1) = 1.
double ElasticIn(double t, double period) {
    double s = period / 4;
    t -= 1;
    return -(std::pow(2.0, 10 * t) * std::sin((t - s) * (2 * kPi) / period));
}

// Here the wave starts at its trough, so t = 0 gives -1 + 1 = 0, and the swing then dies away
// around 1.
double ElasticOut(double t, double period) {
    double s = period / 4;
    return std::pow(2.0, -10 * t) * std::sin((t - s) * (2 * kPi) / period) + 1;
}

// In forms of the power families; Out and InOut are derived from them.
double PowIn(double t, int n) { return std::pow(t, n); }
// The In form turned by half a turn, 1 - In(1 - t): for n = 2, t = 0.25 gives 1 - 0.5625 = 0.4375.
double PowOut(double t, int n) { return 1 - std::pow(1 - t, n); }
// Each half is squeezed to half width and height, and they meet at 0.5. For n = 2, t = 0.25 gives
// 0.125 and t = 0.75 gives 0.875.
double PowInOut(double t, int n) { return t < 0.5 ? std::pow(2 * t, n) / 2 : 1 - std::pow(2 - 2 * t, n) / 2; }

double Eval(Ease e, double t) {
    switch (e) {
        case Ease::Unset:
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad: return PowIn(t, 2);
        case Ease::OutQuad: return PowOut(t, 2);
        case Ease::InOutQuad: return PowInOut(t, 2);
        case Ease::InCubic: return PowIn(t, 3);
        case Ease::OutCubic: return PowOut(t, 3);
        case Ease::InOutCubic: return PowInOut(t, 3);
        case Ease::InQuart: return PowIn(t, 4);
        case Ease::OutQuart: return PowOut(t, 4);
        case Ease::InOutQuart: return PowInOut(t, 4);
        case Ease::InQuint: return PowIn(t, 5);
        case Ease::OutQuint: return PowOut(t, 5);
        case Ease::InOutQuint: return PowInOut(t, 5);
        // Close to t = 0 this is about 2^-10, not 0; the exact start comes from Easing::Evaluate.
        case Ease::InExpo: return std::pow(2.0, 10 * (t - 1));
        case Ease::OutExpo: return 1 - std::pow(2.0, -10 * t);
        case Ease::InOutExpo:
            return t < 0.5 ? std::pow(2.0, 20 * t - 10) / 2 : (2 - std::pow(2.0, -20 * t + 10)) / 2;
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5 ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                           : (std::sqrt(1 - (2 * t - 2) * (2 * t - 2)) + 1) / 2;
        case Ease::InElastic: return ElasticIn(t, 0.3);
        case Ease::OutElastic: return ElasticOut(t, 0.3);
        case Ease::InOutElastic:
            return t < 0.5 ? ElasticIn(2 * t, 0.45) / 2 : ElasticOut(2 * t - 1, 0.45) / 2 + 0.5;
        // The subtracted term wins for small t, so the curve first runs below 0: at t = 0.5 it is
        // about -0.088.
        case Ease::InBack: return t * t * ((kBack + 1) * t - kBack);
        case Ease::OutBack: {
            double u = t - 1;
            return u * u * ((kBack + 1) * u + kBack) + 1;
        }
        case Ease::InOutBack: {
            // A larger overshoot factor, as each half is drawn at half height. Both halves give
            // 0.5 where they meet, at u = 1.
            double s = kBack * 1.525;
            double u = 2 * t;
            if (u < 1) return u * u * ((s + 1) * u - s) / 2;
            u -= 2;
            return (u * u * ((s + 1) * u + s) + 2) / 2;
        }
        case Ease::InBounce: return 1 - BounceOut(1 - t);
        case Ease::OutBounce: return BounceOut(t);
        case Ease::InOutBounce: return t < 0.5 ? (1 - BounceOut(1 - 2 * t)) / 2 : (1 + BounceOut(2 * t - 1)) / 2;
    }
    // Reached by a value cast from outside the enum, which is treated as linear.
    return t;
}

// The order must match enum Ease: Name indexes with the enum value and Parse casts the index back.
constexpr const char* kNames[] = {
    "Unset",      "Linear",     "InSine",      "OutSine",    "InOutSine",  "InQuad",      "OutQuad",
    "InOutQuad",  "InCubic",    "OutCubic",    "InOutCubic", "InQuart",    "OutQuart",    "InOutQuart",
    "InQuint",    "OutQuint",   "InOutQuint",  "InExpo",     "OutExpo",    "InOutExpo",   "InCirc",
    "OutCirc",    "InOutCirc",  "InElastic",   "OutElastic", "InOutElastic", "InBack",    "OutBack",
    "InOutBack",  "InBounce",   "OutBounce",   "InOutBounce",
};
constexpr int kCount = static_cast<int>(sizeof(kNames) / sizeof(kNames[0]));

}  // namespace

float Easing::Evaluate(Ease ease, float t) {
    if (!(t > 0.0f)) return 0.0f;  // also catches NaN
    if (t >= 1.0f) return 1.0f;
    return static_cast<float>(Eval(ease, static_cast<double>(t)));
}

float Easing::Value(float from, float to, float fraction, Ease ease) {
    float e = Evaluate(ease, fraction);
    // Returning the ends themselves avoids the rounding of from + (to - from) * e, which could
    // miss to by a little.
    if (e == 0.0f) return from;
    if (e == 1.0f) return to;
    return from + (to - from) * e;
}

const char* Easing::Name(Ease ease) {
    int i = static_cast<int>(ease);
    return i >= 0 && i < kCount ? kNames[i] : "Unset";
}

std::optional<Ease> Easing::Parse(const std::string& name) {
    // The match is exact, including case. "Unset" is accepted as a name, so nullopt means the name
    // is unknown.
    for (int i = 0; i < kCount; ++i)
        if (name == kNames[i]) return static_cast<Ease>(i);
    return std::nullopt;
}

}  // namespace Engine
