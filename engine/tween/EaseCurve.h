#pragma once
#include <memory>

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"

namespace Engine {

// How a tween's fraction is shaped: an ease kind, or an authored curve read from its first to its
// last key (the curve's values are the eased fraction, normally 0 at the first key and 1 at the last).
class EaseCurve {
public:
    EaseCurve() = default;
    EaseCurve(Ease kind) : kind_(kind) {}
    EaseCurve(const AnimationCurve& curve) : curve_(std::make_shared<AnimationCurve>(curve)) {}
    EaseCurve(std::shared_ptr<const AnimationCurve> curve) : curve_(std::move(curve)) {}

    float Evaluate(float fraction) const {
        if (curve_) {
            if (curve_->empty()) return fraction;
            if (!(fraction > 0.0f)) return curve_->keys().front().value;
            if (fraction >= 1.0f) return curve_->keys().back().value;
            float f = fraction;
            return curve_->Evaluate(curve_->firstTime() + f * (curve_->lastTime() - curve_->firstTime()));
        }
        return Easing::Evaluate(kind_, fraction);
    }
    Ease kind() const { return kind_; }
    const std::shared_ptr<const AnimationCurve>& curve() const { return curve_; }
    bool isCurve() const { return curve_ != nullptr; }

private:
    Ease kind_ = Ease::Linear;
    std::shared_ptr<const AnimationCurve> curve_;
};

}  // namespace Engine
