/*
 * Shakes a transform around its local position and brings it back to where it was. ShakePosition
 * builds the core, registers it and ties it to the transform. Startup draws the whole random path
 * once, and Apply only interpolates along it, so seeking or looping retraces the same path.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace Engine {
namespace {

// Shakes a local position along a zigzag of random offsets, one per vibrato step, that starts and
// ends at the position the shake started from.
class ShakeCore final : public detail::TweenCore {
public:
    ShakeCore(Transform* t, Vector3 strength, int vibrato, float randomness, bool snapping, bool fadeOut)
        : ref_(t), strength_(strength), vibrato_(vibrato), randomness_(randomness), snapping_(snapping),
          fadeOut_(fadeOut) {}

protected:
    // Runs at the first seek, so the origin is the position after any delay. Without a transform
    // points_ stays empty, and Apply then does nothing.
    void Startup() override {
        Transform* t = ref_.get();
        if (!t) return;
        origin_ = t->localPosition();
        // Vibrato counts steps per second: 10 over 0.5 seconds gives 5 steps. A single step leaves
        // no inner point, so nothing moves.
        int steps = std::max(1, static_cast<int>(std::lround(static_cast<float>(std::max(vibrato_, 0)) * duration)));
        float spread = Mathf::Clamp(randomness_, 0.0f, 180.0f);
        points_.assign(static_cast<size_t>(steps) + 1, Vector3{});
        float angle = Random::Range(0.0f, 360.0f);
        float zSign = 1.0f;
        // The first and last points keep their zero offset, which joins the path to the origin at
        // both ends.
        for (int i = 1; i < steps; ++i) {
            // With 5 steps the fading factors are 0.8, 0.6, 0.4 and 0.2.
            float amp = fadeOut_ ? 1.0f - static_cast<float>(i) / static_cast<float>(steps) : 1.0f;
            // Each step swings back across the origin, turned by up to the randomness.
            angle += 180.0f + Random::Range(-spread, spread);
            float rad = angle * Mathf::Deg2Rad;
            zSign = -zSign;
            points_[static_cast<size_t>(i)] = Vector3{std::cos(rad) * strength_.x * amp,
                                                      std::sin(rad) * strength_.y * amp,
                                                      zSign * Random::value() * strength_.z * amp};
        }
    }

    void Apply(float loopTime, int) override {
        Transform* t = ref_.get();
        if (!t || points_.empty()) return;
        float f = EasedFraction(loopTime);
        int steps = static_cast<int>(points_.size()) - 1;
        Vector3 offset;
        if (f >= 1.0f) {
            offset = Vector3{};
        } else if (f > 0.0f) {
            // With 5 steps, f = 0.5 gives 2.5, halfway between points 2 and 3.
            float pos = f * static_cast<float>(steps);
            // For f just below 1 the product can round up to steps; the cap keeps i + 1 within the
            // vector.
            int i = std::min(static_cast<int>(pos), steps - 1);
            offset = Vector3::LerpUnclamped(points_[static_cast<size_t>(i)], points_[static_cast<size_t>(i) + 1],
                                            pos - static_cast<float>(i));
        }
        Vector3 p = origin_ + offset;
        if (snapping_ && f < 1.0f) p = Vector3{std::round(p.x), std::round(p.y), std::round(p.z)};
        // Snapping rounds the whole position, not the offset, so the ends write the unrounded
        // origin. Eases that overshoot past 0 or 1 rest there as well.
        t->localPosition(f >= 1.0f || f <= 0.0f ? origin_ : p);
    }

private:
    Ref<Transform> ref_;
    Vector3 strength_;
    int vibrato_;
    float randomness_;
    bool snapping_;
    bool fadeOut_;
    Vector3 origin_;
    std::vector<Vector3> points_;
};

}  // namespace

Tween Tweens::ShakePosition(Transform* t, float duration, Vector3 strength, int vibrato, float randomness,
                            bool snapping, bool fadeOut) {
    auto core = std::make_shared<ShakeCore>(t, strength, vibrato, randomness, snapping, fadeOut);
    // Negative and NaN durations become 0.
    core->duration = duration > 0.0f ? duration : 0.0f;
    Tween tw = Register(core);
    return tw.SetTarget(t);
}

}  // namespace Engine
