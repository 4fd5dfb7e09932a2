#pragma once
#include <optional>
#include <string>

namespace Engine {

// Ease kinds: linear and the In, Out and InOut forms of ten curve families, in family order.
// Unset evaluates as linear.
enum class Ease {
    Unset = 0,
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};

// Evaluation and names of ease kinds.
struct Easing final {
    Easing() = delete;
    // Eased fraction of a linear fraction t. Fractions at or below 0 give exactly 0, at or above 1
    // exactly 1, so tweens land on their end values; between, Back and Elastic may overshoot.
    static float Evaluate(Ease ease, float t);
    // The value between from and to at the fraction (from exactly at 0, to exactly at 1).
    static float Value(float from, float to, float fraction, Ease ease);
    static const char* Name(Ease ease);
    static std::optional<Ease> Parse(const std::string& name);
};

}  // namespace Engine
