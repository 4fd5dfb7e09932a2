/*
 * Runs tweens on a widget by stepping the world in 0.01 second frames and reads the result from
 * the widget's alpha, width or position. The fixture's tween takes alpha from 0 to 1 in one
 * second, so alpha equals the tween's shaped factor and a step count reads directly as progress.
 * The tests cover easing, finish listeners, turning back, delays, restarts and anchored widgets.
 * Step counts often run past the end, 110 for a one-second tween, so that rounding in the summed
 * time cannot leave a run unfinished.
 */
#include "WidgetFixture.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/widgets/TweenAlpha.h"
#include "engine/widgets/TweenPosition.h"
#include "engine/widgets/TweenWidth.h"

namespace Engine::testing {
namespace {

class TweenerTest : public WidgetTest {
protected:
    // The base SetUp goes first because it resets the shared input state and makes the camera. The
    // tween is fully configured before any step, and runs without a call to Play.
    void SetUp() override {
        WidgetTest::SetUp();
        auto* p = Panel("panel", 0);
        widget = Widget("w", p->transform(), {0, 0, 0}, 100, 100);
        tween = widget->gameObject()->AddComponent<TweenAlpha>();
        tween->from = 0;
        tween->to = 1;
        tween->duration = 1;
    }
    UIWidget* widget = nullptr;
    TweenAlpha* tween = nullptr;
};

TEST_F(TweenerTest, SampleShapesTheFactorByMethod) {
    struct Case {
        UITweener::Method method;
        float factor, expected;
    };
    const float pi = 3.14159265f;
    // With from 0 and to 1 the alpha is the shaped factor itself. EaseIn at 0.5 gives 1 - 0.7071 =
    // 0.2929, EaseOut 0.7071, and EaseInOut at 0.25 gives 0.25 - 0.1592 = 0.0908.
    for (const Case& c : {Case{UITweener::Method::Linear, 0.5f, 0.5f},
                          Case{UITweener::Method::EaseIn, 0.5f, 1.0f - std::sin(pi / 4)},
                          Case{UITweener::Method::EaseOut, 0.5f, std::sin(pi / 4)},
                          Case{UITweener::Method::EaseInOut, 0.25f, 0.25f - 1.0f / (2 * pi)},
                          Case{UITweener::Method::BounceOut, 1.0f, 1.0f},
                          Case{UITweener::Method::Linear, 1.5f, 1.5f}}) {  // not clamped: overshoots
        tween->method = c.method;
        tween->Sample(c.factor, false);
        EXPECT_NEAR(widget->alpha(), c.expected, 1e-5f) << static_cast<int>(c.method) << " at " << c.factor;
    }
}

TEST_F(TweenerTest, OnceRunsToTheEndThenRunsItsFinishListAndStops) {
    int persistent = 0, once = 0;
    tween->AddOnFinished([&] { ++persistent; });
    tween->AddOnFinished([&] { ++once; }, /*oneShot=*/true);
    // A duration of one second makes the factor gain 1 per second, so 30 steps of 0.01 bring alpha
    // to 0.3. The sign turns negative when playing in reverse.
    EXPECT_FLOAT_EQ(tween->amountPerDelta(), 1.0f);
    world.Steps(30, 0.01f);
    EXPECT_NEAR(widget->alpha(), 0.3f, 1e-4f);
    // The total is now 1.1 seconds, past the end; a Once tween stops exactly on its end value and
    // disables itself.
    world.Steps(80, 0.01f);
    EXPECT_FLOAT_EQ(widget->alpha(), 1.0f);
    EXPECT_FALSE(tween->enabled());
    EXPECT_EQ(persistent, 1);
    EXPECT_EQ(once, 1);
    // In reverse it runs back to 0 and finishes again; the one-shot listener is gone.
    tween->PlayReverse();
    EXPECT_FLOAT_EQ(tween->amountPerDelta(), -1.0f);
    world.Steps(110, 0.01f);
    EXPECT_FLOAT_EQ(widget->alpha(), 0.0f);
    EXPECT_EQ(persistent, 2);
    EXPECT_EQ(once, 1);
}

TEST_F(TweenerTest, ListenerAddedWhileFinishingWaitsForTheNextFinish) {
    int second = 0;
    tween->AddOnFinished(
        [&] {
            // During the finish callbacks, current is the tween that is finishing. The new
            // listener joins the list while that list is being run, and must not be called in the
            // same round.
            UITweener::current->AddOnFinished([&] { ++second; }, true);
            UITweener::current->PlayReverse();
        },
        true);
    // The forward run ends after about 1 second and the remaining 0.1 second already plays in
    // reverse, so the tween is still enabled. The next 110 steps reach the start and finish a
    // second time.
    world.Steps(110, 0.01f);
    EXPECT_EQ(second, 0);
    EXPECT_TRUE(tween->enabled());  // replaying in reverse
    world.Steps(110, 0.01f);
    EXPECT_EQ(second, 1);
}

TEST_F(TweenerTest, PingPongFinishesAtEachEndAndTurns) {
    tween->style = UITweener::Style::PingPong;
    int ends = 0;
    tween->AddOnFinished([&] { ++ends; });
    // After 1.05 seconds the factor has gone 0.05 past the end and is reflected to 0.95. The
    // tolerance is a little over one step, in case rounding shifts the turn by a frame.
    world.Steps(105, 0.01f);  // past the far end
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(tween->direction(), -1);
    EXPECT_NEAR(widget->alpha(), 0.95f, 0.011f);
    // It takes about 95 steps to get from 0.95 down to 0; the other five climb again, hence
    // direction 1 and a second finish.
    world.Steps(100, 0.01f);  // back past the start
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(tween->direction(), 1);
    EXPECT_TRUE(tween->enabled());
}

TEST_F(TweenerTest, DelayAndTimeScaleChoice) {
    tween->delay = 0.5f;
    world.Steps(40, 0.01f);
    EXPECT_FLOAT_EQ(widget->alpha(), 1.0f);  // untouched during the delay (widget starts opaque)
    // 0.7 seconds have passed in all, of which 0.5 went to the delay, leaving 0.2 seconds of
    // tweening.
    world.Steps(30, 0.01f);
    EXPECT_NEAR(widget->alpha(), 0.2f, 0.02f);

    // Scaled time stops with the time scale; unscaled time does not.
    Time::timeScale(0);
    float before = widget->alpha();
    tween->ignoreTimeScale = false;
    world.Steps(10, 0.01f);
    EXPECT_FLOAT_EQ(widget->alpha(), before);
    tween->ignoreTimeScale = true;
    world.Steps(10, 0.01f);
    EXPECT_GT(widget->alpha(), before);
    // The time scale is global, so it is put back here or later tests in the same process would
    // run with time stopped.
    Time::timeScale(1);
}

TEST_F(TweenerTest, ResetToBeginningGoesToTheStartOfTheDirection) {
    world.Steps(50, 0.01f);
    tween->ResetToBeginning();
    // No step lies between the reset and these checks: ResetToBeginning applies the start value to
    // the widget at once. In reverse the start is factor 1.
    EXPECT_FLOAT_EQ(tween->tweenFactor(), 0.0f);
    EXPECT_FLOAT_EQ(widget->alpha(), 0.0f);
    tween->PlayReverse();
    tween->ResetToBeginning();
    EXPECT_FLOAT_EQ(tween->tweenFactor(), 1.0f);
    EXPECT_FLOAT_EQ(widget->alpha(), 1.0f);
}

TEST_F(TweenerTest, BeginStartsOverFromTheCurrentValue) {
    world.Steps(110, 0.01f);  // first run done, alpha 1
    // The arguments are the duration and the target. The start is taken from the widget's present
    // alpha, 1, and 0.6 seconds of steps cover the half-second run down to 0.25.
    auto* again = TweenAlpha::Begin(widget->gameObject(), 0.5f, 0.25f);
    EXPECT_EQ(again, tween);  // the same component, started over
    EXPECT_FLOAT_EQ(again->from, 1.0f);
    EXPECT_EQ(again->style, UITweener::Style::Once);
    world.Steps(60, 0.01f);
    EXPECT_FLOAT_EQ(widget->alpha(), 0.25f);
    // A zero duration lands at once.
    TweenWidth::Begin(widget->gameObject(), 0, 300);
    EXPECT_EQ(widget->width(), 300);
}

TEST_F(TweenerTest, PositionTweenMovesAnAnchoredWidgetWithItsAnchors) {
    auto* parent = Widget("frame", nullptr, {0, 0, 0}, 400, 400, 0, false);
    auto* child = Widget("child", parent->transform(), {0, 0, 0}, 10, 10, 0, false);
    // Offsets of 10 and -10 inset the child in the 400 wide parent: 400 - 10 - 10 = 380.
    child->SetAnchor(parent->gameObject(), 10, 10, -10, -10);
    EXPECT_EQ(child->width(), 380);
    TweenPosition::Begin(child->gameObject(), 0.0f, {50, 0, 0});
    // UpdateAnchors lays the child out again from its offsets. The move by 50 has to be added to
    // them, left going from 10 to 60, or this call would bring x back to 0.
    child->UpdateAnchors();  // anchors do not pull it back
    EXPECT_FLOAT_EQ(child->transform()->localPosition().x, 50.0f);
    EXPECT_FLOAT_EQ(child->leftAnchor.absolute, 60.0f);
    EXPECT_EQ(child->width(), 380);
}

}  // namespace
}  // namespace Engine::testing
