/*
 * Checks the easing functions, the keyframed curve, and the type that wraps either of them, by
 * evaluating them at chosen points. Most values inside a curve are compared with a tolerance,
 * while end points are compared exactly, so that a tween can land on its target without rounding
 * drift.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/EaseCurve.h"

using namespace Engine;

namespace {

// One sample: the eased result expected at progress t. The result may leave the range 0 to 1, as
// OutElastic does at 0.5 with 1.015625.
struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

// Reference values of the standard curves, worked out by hand from their formulas.
const EaseCase kCases[] = {
    {Ease::Linear, 0.3f, 0.3f},
    {Ease::Unset, 0.3f, 0.3f},
    {Ease::InSine, 0.5f, 1.0f - std::sqrt(0.5f)},
    {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
    {Ease::InOutSine, 0.25f, (1.0f - std::sqrt(0.5f)) / 2.0f},
    {Ease::InQuad, 0.5f, 0.25f},
    {Ease::OutQuad, 0.5f, 0.75f},
    {Ease::InOutQuad, 0.25f, 0.125f},
    {Ease::InOutQuad, 0.75f, 0.875f},
    {Ease::InCubic, 0.5f, 0.125f},
    {Ease::OutCubic, 0.5f, 0.875f},
    {Ease::InOutCubic, 0.25f, 0.0625f},
    {Ease::InQuart, 0.5f, 0.0625f},
    {Ease::OutQuart, 0.5f, 0.9375f},
    {Ease::InOutQuart, 0.25f, 0.03125f},
    {Ease::InQuint, 0.5f, 0.03125f},
    {Ease::OutQuint, 0.5f, 0.96875f},
    {Ease::InOutQuint, 0.75f, 1.0f - 0.015625f},
    {Ease::InExpo, 0.5f, 0.03125f},
    {Ease::OutExpo, 0.5f, 0.96875f},
    {Ease::InOutExpo, 0.25f, 0.015625f},
    {Ease::InCirc, 0.5f, 1.0f - std::sqrt(0.75f)},
    {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
    {Ease::InOutCirc, 0.5f, 0.5f},
    {Ease::InElastic, 0.5f, -0.015625f},
    {Ease::OutElastic, 0.5f, 1.015625f},
    {Ease::InOutElastic, 0.5f, 0.5f},
    {Ease::InBack, 0.5f, 0.25f * (2.70158f * 0.5f - 1.70158f)},
    {Ease::OutBack, 0.5f, 1.0f - 0.25f * (2.70158f * 0.5f - 1.70158f)},
    {Ease::InOutBack, 0.5f, 0.5f},
    {Ease::InBounce, 0.5f, 0.234375f},
    {Ease::OutBounce, 0.5f, 0.765625f},
    {Ease::OutBounce, 0.2f, 7.5625f * 0.04f},
    {Ease::InOutBounce, 0.25f, 0.5f * (1.0f - 0.765625f)},
};

}  // namespace

TEST(Easing, MidpointsMatchTheStandardCurves) {
    // The in-out kinds mirror their halves: InOutQuad gives 2 * 0.25 * 0.25 = 0.125 at 0.25 and 1
    // - 0.125 = 0.875 at 0.75. The tolerance covers float rounding in the sine, root and power
    // terms.
    for (const auto& c : kCases)
        EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 2e-5f) << Easing::Name(c.ease) << " at " << c.t;
}

TEST(Easing, EveryKindHitsItsEndPointsExactly) {
    // The loop relies on the enum running without gaps from 0 up to InOutBounce; a kind added
    // after that one would not be covered.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        auto e = static_cast<Ease>(i);
        EXPECT_EQ(Easing::Evaluate(e, 0.0f), 0.0f) << Easing::Name(e);
        EXPECT_EQ(Easing::Evaluate(e, 1.0f), 1.0f) << Easing::Name(e);
        // Progress outside 0 to 1 is held at the nearer end, also for kinds that overshoot in
        // between.
        EXPECT_EQ(Easing::Evaluate(e, -0.5f), 0.0f) << Easing::Name(e);
        EXPECT_EQ(Easing::Evaluate(e, 1.5f), 1.0f) << Easing::Name(e);
        // Values between odd end points come out exactly too.
        EXPECT_EQ(Easing::Value(0.1f, 0.7f, 1.0f, e), 0.7f) << Easing::Name(e);
        // 0.1 and 0.7 have no exact float form, so a plain a + (b - a) * t could miss an end value
        // by a rounding step.
        EXPECT_EQ(Easing::Value(0.1f, 0.7f, 0.0f, e), 0.1f) << Easing::Name(e);
    }
    // NaN compares false with everything, so it would slip through a clamp made of t < 0 and t >
    // 1; the expected result is 0.
    EXPECT_EQ(Easing::Evaluate(Ease::OutQuad, std::nanf("")), 0.0f);
}

TEST(Easing, NamesRoundTrip) {
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        auto e = static_cast<Ease>(i);
        auto back = Easing::Parse(Easing::Name(e));
        ASSERT_TRUE(back.has_value()) << i;
        EXPECT_EQ(*back, e);
    }
    // An unknown name gives an empty optional, not a default kind.
    EXPECT_FALSE(Easing::Parse("OutWobble").has_value());
}

TEST(AnimationCurve, EvaluatesKeysSegmentsAndBeyondTheEnds) {
    // The arguments are start time, start value, end time and end value. From (0, 2) to (2, 6) the
    // slope is 2, so time 1 gives 4 and time 0.5 gives 3; outside the keys the nearer end value
    // holds.
    AnimationCurve line = AnimationCurve::Linear(0, 2, 2, 6);
    EXPECT_FLOAT_EQ(line.Evaluate(1.0f), 4.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 3.0f);
    EXPECT_EQ(line.Evaluate(-1.0f), 2.0f);
    EXPECT_EQ(line.Evaluate(2.0f), 6.0f);
    EXPECT_EQ(line.Evaluate(9.0f), 6.0f);

    // Flat tangents: smoothstep between the keys.
    AnimationCurve smooth = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(smooth.Evaluate(0.5f), 0.5f);
    // Smoothstep is 3t² - 2t³, which at 0.25 is 0.1875 - 0.03125 = 0.15625.
    EXPECT_FLOAT_EQ(smooth.Evaluate(0.25f), 0.15625f);

    // An infinite tangent holds the value until the next key.
    AnimationCurve step({Keyframe{0, 1, 0, INFINITY}, Keyframe{1, 5, INFINITY, 0}});
    EXPECT_EQ(step.Evaluate(0.99f), 1.0f);
    EXPECT_EQ(step.Evaluate(1.0f), 5.0f);

    AnimationCurve empty;
    // A curve without keys evaluates to 0 instead of failing.
    EXPECT_EQ(empty.Evaluate(3.0f), 0.0f);
}

TEST(AnimationCurve, KeysStayOrderedAndSameTimeReplaces) {
    AnimationCurve c;
    c.AddKey(1.0f, 10.0f);
    c.AddKey(0.0f, 0.0f);
    // AddKey returns the index at which the key lands in time order: 0.5 goes between 0 and 1, so
    // index 1.
    EXPECT_EQ(c.AddKey(0.5f, 3.0f), 1);
    c.AddKey(0.5f, 4.0f);
    ASSERT_EQ(c.length(), 3);
    EXPECT_EQ(c.keys()[1].value, 4.0f);
    EXPECT_EQ(c.Evaluate(0.5f), 4.0f);
    c.RemoveKey(7);  // out of range: ignored
    c.RemoveKey(1);
    EXPECT_EQ(c.length(), 2);
}

TEST(EaseCurve, AuthoredCurveIsReadOverItsOwnTimeSpan) {
    // A curve authored over two seconds still maps the whole tween onto it.
    EaseCurve e(AnimationCurve::Linear(0, 0, 2, 1));
    // Progress 0.5 is scaled to the curve's span of 2 seconds, giving time 1, where the line reads
    // 0.5.
    EXPECT_FLOAT_EQ(e.Evaluate(0.5f), 0.5f);
    EXPECT_EQ(e.Evaluate(1.0f), 1.0f);
    EXPECT_EQ(e.Evaluate(0.0f), 0.0f);
    EaseCurve kind(Ease::InQuad);
    EXPECT_FLOAT_EQ(kind.Evaluate(0.5f), 0.25f);
}
