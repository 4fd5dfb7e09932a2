#pragma once
#include <vector>

namespace Engine {

// One key of an authored curve: value at a time, with the slopes entering and leaving it.
// An infinite tangent makes the segment on that side a step (the value holds until the next key).
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    constexpr Keyframe() = default;
    constexpr Keyframe(float t, float v) : time(t), value(v) {}
    constexpr Keyframe(float t, float v, float in, float out) : time(t), value(v), inTangent(in), outTangent(out) {}
};

// A curve of keyframes joined by cubic Hermite segments. Outside its keys it holds the first or
// last value. Used as an authored ease for tweens and as a property track of animation clips.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // Straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // Smooth start and stop between the two points (flat tangents).
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    // Holds v from t0 to t1.
    static AnimationCurve Constant(float t0, float t1, float v);

    float Evaluate(float time) const;
    // Inserts keeping time order; a key at a time already present replaces it. Returns its index.
    int AddKey(const Keyframe& key);
    int AddKey(float time, float value) { return AddKey(Keyframe{time, value}); }
    void RemoveKey(int index);

    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }
    bool empty() const { return keys_.empty(); }
    float firstTime() const { return keys_.empty() ? 0.0f : keys_.front().time; }
    float lastTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

private:
    std::vector<Keyframe> keys_;
};

}  // namespace Engine
