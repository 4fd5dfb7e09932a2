/*
 * Drives tweens through World::Step with chosen time steps and compares the written values,
 * callback counts and handle state after them. A tween made with a getter reads its start value
 * when it starts, and then passes interpolated values to its setter frame by frame; a sequence
 * drives the parts inserted into it on its own time line. Tweens belong to the current world and
 * end with it, so each test has a World before it makes one. Many steps are binary fractions such
 * as 0.25, which add up without rounding and allow exact comparisons.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

using namespace Engine;

namespace {

// Holds a live world and one float to tween. gtest builds a new fixture for each test, so both
// start fresh, and log echo is off only while the test runs.
class TweenTest : public ::testing::Test {
protected:
    TweenTest() { Log::SetEcho(false); }
    ~TweenTest() override { Log::SetEcho(true); }
    World world;
    float value = 0.0f;
    // The lambdas capture this, not a copy of value, so a change made to value before the tween
    // starts is seen by the getter.
    Tween FloatTo(float end, float duration) {
        return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
};

}  // namespace

TEST_F(TweenTest, EveryEaseStartsAndEndsExactlyThroughTheFrameLoop) {
    for (int i = 1; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        auto ease = static_cast<Ease>(i);
        float v = -1.0f;
        // Without SetAutoKill(false) the tween would end on completion, and later calls on the
        // handle would do nothing.
        auto t = Tweens::Float(0.3f, 2.7f, 1.0f, [&v](float x) { v = x; }).SetEase(ease).SetAutoKill(false);
        world.Step(0.25f);
        EXPECT_NEAR(v, Easing::Value(0.3f, 2.7f, 0.25f, ease), 1e-5f) << Easing::Name(ease);
        t.Goto(0.0f);
        EXPECT_EQ(v, 0.3f) << Easing::Name(ease);
        // Goto leaves the tween paused, so Play is needed here. The five steps of 0.25 then run
        // past the 1 s duration, and the value must still stop at exactly 2.7.
        t.Play();
        world.Steps(5, 0.25f);
        EXPECT_EQ(v, 2.7f) << Easing::Name(ease);
        EXPECT_TRUE(t.IsComplete());
        t.Kill();
    }
}

TEST_F(TweenTest, ValueTweensStartFromTheValueWhenTheyStart) {
    value = 4.0f;
    auto t = FloatTo(8.0f, 1.0f).SetDelay(0.5f);
    value = 6.0f;  // changed before the delay ends: the tween starts from here
    // This step uses up the delay and leaves the value at 6. The next one covers half of the run
    // from 6 to 8, giving 7, and Elapsed reads 0.5 because the delay is not counted.
    world.Step(0.5f);
    EXPECT_EQ(value, 6.0f);
    world.Step(0.5f);
    EXPECT_FLOAT_EQ(value, 7.0f);
    EXPECT_FLOAT_EQ(t.Elapsed(), 0.5f);

    Vector3 v{1, 1, 1};
    Color c = Color::black();
    Tweens::To([&] { return v; }, [&](Vector3 x) { v = x; }, Vector3{3, 5, 1}, 1.0f);
    Tweens::To([&] { return c; }, [&](Color x) { c = x; }, Color::white(), 1.0f);
    world.Step(0.5f);
    EXPECT_EQ(v, (Vector3{2, 3, 1}));
    // Black and white share an alpha of 1, so only the three color channels move.
    EXPECT_EQ(c, (Color{0.5f, 0.5f, 0.5f, 1.0f}));
}

TEST_F(TweenTest, TimeScaleZeroHoldsScaledTweensButNotRealTimeDelayedCalls) {
    int scaledCalls = 0, realCalls = 0;
    auto t = FloatTo(1.0f, 1.0f);
    Tweens::DelayedCall(0.5f, [&] { ++scaledCalls; });
    Tweens::DelayedCall(0.5f, [&] { ++realCalls; }, true);
    Time::timeScale(0.0f);
    // Sixty steps pass one second of real time while scaled time stands still, so only the call
    // created with true fires.
    world.Steps(60, 1.0f / 60.0f);
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(scaledCalls, 0);
    EXPECT_EQ(realCalls, 1);
    EXPECT_TRUE(t.IsActive());

    Time::timeScale(1.0f);
    // One step more than the exact 30 leaves room for rounding in the sum of 1/60 s steps.
    world.Steps(31, 1.0f / 60.0f);
    EXPECT_EQ(scaledCalls, 1);
    EXPECT_EQ(realCalls, 1);  // once only
    EXPECT_GT(value, 0.5f);
}

TEST_F(TweenTest, KillWithoutCompletingRunsNoCallbackAndLeavesTheValue) {
    int completes = 0, updates = 0;
    auto t = FloatTo(10.0f, 1.0f).OnComplete([&] { ++completes; }).OnUpdate([&] { ++updates; });
    world.Step(0.5f);
    EXPECT_EQ(updates, 1);
    // Kill without an argument drops the tween where it is: half of the 1 s run has taken value
    // from 0 to 5, and it stays there.
    t.Kill();
    world.Steps(10, 0.25f);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(updates, 1);
    EXPECT_FLOAT_EQ(value, 5.0f);
    EXPECT_FALSE(t.IsActive());
    // Operations on an ended tween do nothing.
    t.Goto(1.0f);
    t.Play();
    world.Step(0.25f);
    EXPECT_FLOAT_EQ(value, 5.0f);
}

TEST_F(TweenTest, KillWithCompletingJumpsToTheEndAndCallsBackOnce) {
    int completes = 0;
    auto t = FloatTo(10.0f, 1.0f).OnComplete([&] { ++completes; });
    world.Step(0.25f);
    t.Kill(true);
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(completes, 1);
    t.Kill(true);
    world.Step(1.0f);
    EXPECT_EQ(completes, 1);

    // An endless loop completes at the end of the loop it is in.
    float v = 0.0f;
    int loopCompletes = 0;
    auto loop = Tweens::Float(0, 1, 1.0f, [&](float x) { v = x; })
                    .SetLoops(-1, LoopType::Yoyo)
                    .OnComplete([&] { ++loopCompletes; });
    // After 1.5 s the tween is half-way through its second loop. An endless tween has no final end
    // to jump to, so completing it uses the end of the current loop.
    world.Step(1.5f);
    loop.Kill(true);
    EXPECT_EQ(v, 0.0f);  // the second loop runs backwards and ends at the start
    EXPECT_EQ(loopCompletes, 1);
}

TEST_F(TweenTest, KillWithCompletingFromItsOwnUpdateCompletesOnce) {
    int completes = 0, updates = 0;
    // Declared before it is assigned so that the callback can capture it by reference. The
    // callback first runs in a step, when t already holds the finished handle.
    Tween t;
    t = FloatTo(10.0f, 1.0f)
            .OnUpdate([&] {
                ++updates;
                t.Kill(true);
            })
            .OnComplete([&] { ++completes; });
    world.Step(0.25f);
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t.IsActive());
    // The jump to the end may cause one more update, so 1 or 2 are accepted, while completion must
    // happen exactly once.
    EXPECT_LE(updates, 2);
    world.Step(1.0f);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, SentToItsEndTwiceItCompletesOnce) {
    int completes = 0;
    auto t = FloatTo(4.0f, 1.0f).SetAutoKill(false).OnComplete([&] { ++completes; });
    world.Step(0.5f);
    // The first Goto completes the tween. The repeat and the seek past the end find it already
    // there, and so does Kill(true) below, so none of them calls back again.
    t.Goto(1.0f);
    t.Goto(1.0f);
    t.Goto(5.0f);
    EXPECT_EQ(completes, 1);
    t.Kill(true);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(value, 4.0f);
}

namespace {
// Reads the tweened value in late update.
class LateReader : public Component {
public:
    // Read without a null check, so it must be set before the first step reaches LateUpdate.
    const float* source = nullptr;
    std::vector<float> seen;
    void LateUpdate() override { seen.push_back(*source); }
};
}  // namespace

TEST_F(TweenTest, LateUpdateSeesTheValueOfItsOwnFrame) {
    auto* reader = GameObject::Create("Reader")->AddComponent<LateReader>();
    reader->source = &value;
    FloatTo(1.0f, 1.0f).SetEase(Ease::Linear);
    // Tweens have to advance before the late update phase; if they ran after it, the reader would
    // record 0 and 0.25 instead of 0.25 and 0.5.
    world.Step(0.25f);
    world.Step(0.25f);
    ASSERT_EQ(reader->seen.size(), 2u);
    EXPECT_FLOAT_EQ(reader->seen[0], 0.25f);
    EXPECT_FLOAT_EQ(reader->seen[1], 0.5f);
}

TEST_F(TweenTest, KillByTargetReachesOnlyThatTargetsTweens) {
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b");
    int completes = 0;
    Tweens::LocalMoveX(a->transform(), 5.0f, 1.0f).OnComplete([&] { ++completes; });
    Tweens::Scale(a->transform(), 2.0f, 1.0f);
    Tweens::LocalMoveX(b->transform(), 5.0f, 1.0f);
    int key = 0;
    // The address of a plain local serves as the target here, so a target need not be an engine
    // object.
    FloatTo(1.0f, 1.0f).SetTarget(&key);
    EXPECT_TRUE(Tweens::IsTweening(a->transform()));
    // Kill returns the number of tweens it ended, here the move and the scale on a. They are not
    // completed, so a stays at x = 0 and its callback does not run, while the call with true below
    // sends value to its end.
    EXPECT_EQ(Tweens::Kill(a->transform()), 2);
    EXPECT_FALSE(Tweens::IsTweening(a->transform()));
    EXPECT_EQ(Tweens::Kill(&key, true), 1);
    EXPECT_EQ(value, 1.0f);
    world.Step(1.0f);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(a->transform()->localPosition().x, 0.0f);
    EXPECT_EQ(b->transform()->localPosition().x, 5.0f);
}

TEST_F(TweenTest, ADestroyedTargetEndsItsTweenWithoutCallingIntoIt) {
    auto* go = GameObject::Create("piece");
    int completes = 0, updates = 0;
    auto t = Tweens::LocalMoveY(go->transform(), -3.0f, 1.0f);
    t.OnComplete([&] { ++completes; }).OnUpdate([&] { ++updates; });
    auto seq = Tweens::NewSequence();
    seq.Insert(0, Tweens::Scale(go->transform(), 0.1f, 2.0f)).SetTarget(go);
    seq.OnComplete([&] { ++completes; });
    world.Step(0.25f);
    EXPECT_EQ(updates, 1);
    Destroy(go);
    world.Step(0.25f);  // destroyed at the end of this frame
    // The object lives until the end of that frame, so the tween may still have updated in it.
    // Taking the count now limits the check to later frames.
    int updatesAtDestroy = updates;
    world.Steps(8, 0.25f);
    EXPECT_EQ(updates, updatesAtDestroy);
    EXPECT_EQ(completes, 0);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(seq.IsActive());
    EXPECT_EQ(Tweens::TotalActive(), 0);
    t.Kill(true);  // nothing to complete into
    EXPECT_EQ(completes, 0);
}

TEST_F(TweenTest, AxisMovesLeaveTheOtherAxesFree) {
    auto* go = GameObject::Create("piece");
    go->transform()->localPosition({1, 4, 2});
    Tweens::LocalMoveY(go->transform(), 0.0f, 1.0f);
    world.Step(0.5f);
    // y is read back and written unchanged, so the steering does not disturb the tween. If the
    // tween wrote the whole vector instead of y alone, x would jump back to 1 in the next step.
    go->transform()->localPosition({3, go->transform()->localPosition().y, 2});  // steered sideways
    world.Step(0.5f);
    EXPECT_EQ(go->transform()->localPosition(), (Vector3{3, 0, 2}));

    auto* parent = GameObject::Create("parent");
    parent->transform()->position({10, 0, 0});
    auto* child = GameObject::Create("child", parent->transform());
    // MoveX aims at a world position: with the parent at x = 10, reaching 12 means a local x of 2.
    Tweens::MoveX(child->transform(), 12.0f, 1.0f);
    Tweens::LocalMove(go->transform(), {0, 0, 0}, 1.0f);
    world.Step(1.0f);
    EXPECT_FLOAT_EQ(child->transform()->position().x, 12.0f);
    EXPECT_FLOAT_EQ(child->transform()->localPosition().x, 2.0f);
    EXPECT_EQ(go->transform()->localPosition(), Vector3::zero());
}

TEST_F(TweenTest, SequenceInsertsStartAtTheirTimeAndAppendsFollow) {
    auto* go = GameObject::Create("piece");
    auto* tr = go->transform();
    std::vector<std::string> order;
    auto seq = Tweens::NewSequence();
    seq.Insert(0.0f, Tweens::LocalMoveX(tr, 4.0f, 1.0f).OnComplete([&] { order.push_back("x"); }));
    seq.Insert(0.5f, Tweens::LocalMoveY(tr, 2.0f, 0.5f).OnComplete([&] { order.push_back("y"); }));
    // Append places the part after the latest end so far. Both moves end at 1.0, so the scale runs
    // from 1.0 to 2.0 and the whole sequence lasts 2 seconds.
    seq.Append(Tweens::Scale(tr, 3.0f, 1.0f));
    seq.OnComplete([&] { order.push_back("seq"); });
    EXPECT_FLOAT_EQ(seq.Duration(), 2.0f);

    world.Step(0.25f);
    EXPECT_FLOAT_EQ(tr->localPosition().x, 1.0f);
    EXPECT_EQ(tr->localPosition().y, 0.0f);  // not started yet
    // The time is now 0.75: x is at 4 * 0.75 = 3, and y, which began at 0.5, is half-way through
    // its 0.5 s, so at 1.
    world.Step(0.5f);
    EXPECT_FLOAT_EQ(tr->localPosition().x, 3.0f);
    EXPECT_FLOAT_EQ(tr->localPosition().y, 1.0f);
    world.Step(0.5f);
    EXPECT_EQ(tr->localPosition(), (Vector3{4, 2, 0}));
    // Both end at 1.0: parts that end in the same frame complete in start order.
    EXPECT_EQ(order, (std::vector<std::string>{"x", "y"}));
    // At 1.25 s the scale is a quarter of the way from 1 to 3, which is 1.5.
    EXPECT_FLOAT_EQ(tr->localScale().x, 1.5f);
    world.Step(1.0f);
    EXPECT_EQ(tr->localScale(), (Vector3{3, 3, 3}));
    EXPECT_EQ(order, (std::vector<std::string>{"x", "y", "seq"}));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, SequencePartWithADelayWaitsAndCapturesItsStartLate) {
    auto* go = GameObject::Create("piece");
    auto* tr = go->transform();
    auto seq = Tweens::NewSequence();
    seq.Insert(0.5f, Tweens::LocalMoveY(tr, 0.0f, 1.0f));
    world.Step(0.25f);
    tr->localPosition({0, 9, 0});  // placed before the part starts
    // This step crosses the part's start at 0.5 s, so only the 0.5 s after it counts for the part.
    // It starts from 9, the value placed above, and is half-way to 0 at 4.5.
    world.Step(0.75f);
    EXPECT_FLOAT_EQ(tr->localPosition().y, 4.5f);

    // A sequence's parts are its own: they cannot be played, paused or killed on their own.
    auto part = Tweens::LocalMoveX(tr, 1.0f, 1.0f);
    auto other = Tweens::NewSequence();
    other.Insert(0.0f, part);
    part.Kill();
    part.Pause();
    world.Step(0.5f);
    EXPECT_FLOAT_EQ(tr->localPosition().x, 0.5f);
    // A tween already in a sequence cannot join another, and a started sequence takes no more parts.
    LogCapture log;
    // This insert and the one below are each refused with one warning, which makes the 2 expected.
    Tweens::NewSequence().Insert(0, part);
    other.Insert(0.0f, Tweens::LocalMoveZ(tr, 1.0f, 1.0f));
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

TEST_F(TweenTest, ElapsedCountsLoopsAndGotoResumesFromThere) {
    auto t = FloatTo(2.0f, 1.0f).SetLoops(3, LoopType::Yoyo);
    // Five steps make 2.5 s: two loops are done and the third, running forward again, is half-way,
    // so value is 1. Elapsed(false) counts only the time inside the current loop.
    world.Steps(5, 0.5f);
    EXPECT_FLOAT_EQ(t.Elapsed(), 2.5f);
    EXPECT_FLOAT_EQ(t.Elapsed(false), 0.5f);
    EXPECT_EQ(t.CompletedLoops(), 2);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_FLOAT_EQ(t.Duration(), 3.0f);

    // Paused by the seek, then played on from the new place.
    t.Goto(1.25f);
    // A quarter into the backward loop the value is 2 - 2 * 0.25 = 1.5.
    EXPECT_FLOAT_EQ(value, 1.5f);  // second loop, mirrored
    world.Step(0.5f);
    EXPECT_FLOAT_EQ(t.Elapsed(), 1.25f);
    // Passing true lets the tween play on after the seek. Half a second later it is at 1.75, where
    // the backward loop gives 2 * (1 - 0.75) = 0.5.
    t.Goto(1.25f, true);
    world.Step(0.5f);
    EXPECT_FLOAT_EQ(t.Elapsed(), 1.75f);
    EXPECT_FLOAT_EQ(value, 0.5f);
    // 1.25 s are left, so four steps run past the end. With an odd number of yoyo loops the last
    // one runs forward, and the tween rests on its end value of 2.
    world.Steps(4, 0.5f);
    EXPECT_EQ(value, 2.0f);
    EXPECT_FALSE(t.IsActive());

    // A restart loop jumps back to the start value; a killed handle still reads its elapsed time.
    value = 0.0f;
    auto r = FloatTo(1.0f, 1.0f).SetLoops(-1);
    world.Step(0.25f);
    // The step is longer than what is left of the first loop, and the remaining 0.25 s carries
    // over into the second.
    world.Step(1.0f);
    EXPECT_FLOAT_EQ(value, 0.25f);  // 0.25 into the second loop
    EXPECT_FLOAT_EQ(r.Elapsed(), 1.25f);
    r.Kill();
    EXPECT_FLOAT_EQ(r.Elapsed(), 1.25f);
}

TEST_F(TweenTest, SeekingASequenceDrivesItsPartsBothWays) {
    auto* go = GameObject::Create("piece");
    auto* tr = go->transform();
    auto seq = Tweens::NewSequence();
    seq.Append(Tweens::LocalMoveY(tr, -1.0f, 1.0f));
    seq.Append(Tweens::LocalMoveY(tr, -2.0f, 1.0f));
    seq.SetAutoKill(false);
    // The seek passes the end of the first part, so the second one starts from -1 and is at -1.5
    // after half of its second.
    seq.Goto(1.5f);
    EXPECT_FLOAT_EQ(tr->localPosition().y, -1.5f);
    // Going back over the border between the parts has to undo the second and rewind the first, or
    // y would not return to -0.5.
    seq.Goto(0.5f);
    EXPECT_FLOAT_EQ(tr->localPosition().y, -0.5f);
    seq.Goto(2.0f);
    EXPECT_EQ(tr->localPosition().y, -2.0f);
    EXPECT_TRUE(seq.IsComplete());
}

TEST_F(TweenTest, PauseAllAndPlayAllReachEveryFreeTween) {
    auto a = FloatTo(1.0f, 1.0f);
    float b = 0.0f;
    Tweens::Float(0, 1, 1.0f, [&](float x) { b = x; });
    int calls = 0;
    Tweens::DelayedCall(0.25f, [&] { ++calls; }, true);
    a.Pause();
    // PauseAll counts only the tweens it changes: a was paused already, so 2 of the 3. PlayAll
    // below then resumes all three.
    EXPECT_EQ(Tweens::PauseAll(), 2);
    // The delayed call runs on real time, which a time scale of 0 does not hold, but a pause does.
    world.Steps(4, 0.25f);
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(b, 0.0f);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Tweens::TotalPlaying(), 0);
    EXPECT_EQ(Tweens::TotalActive(), 3);
    EXPECT_EQ(Tweens::PlayAll(), 3);
    world.Step(0.25f);
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_EQ(calls, 1);
    // The delayed call fired and ended in the last step, so two tweens are left to kill.
    EXPECT_EQ(Tweens::KillAll(), 2);
    EXPECT_EQ(Tweens::TotalActive(), 0);
}

TEST_F(TweenTest, CurveEaseShapesTheTween) {
    AnimationCurve c({Keyframe{0, 0}, Keyframe{0.5f, 1.0f, 0, 0}, Keyframe{1, 1}});
    auto t = FloatTo(10.0f, 2.0f).SetEase(c);
    // One of the two seconds gives progress 0.5, which falls exactly on the middle key.
    world.Step(1.0f);
    EXPECT_FLOAT_EQ(value, 10.0f);  // the curve reaches 1 half-way
    world.Step(1.0f);
    EXPECT_EQ(value, 10.0f);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, TweensMadeInACallbackStartNextFrameAndZeroDurationEndsAtOnce) {
    float later = 0.0f;
    int zeroDone = 0;
    Tweens::DelayedCall(0.5f, [&] { Tweens::Float(0, 1, 1.0f, [&](float x) { later = x; }); });
    // The call fires in this step, but the tween it makes is first advanced in the next one, so
    // later reads 0 here and 0.5 after that.
    world.Step(0.5f);
    EXPECT_EQ(later, 0.0f);
    world.Step(0.5f);
    EXPECT_FLOAT_EQ(later, 0.5f);

    FloatTo(3.0f, 0.0f).OnComplete([&] { ++zeroDone; });
    // A step of zero length is enough, because a tween without duration ends the first time it is
    // updated.
    world.Step(0.0f);
    EXPECT_EQ(value, 3.0f);
    EXPECT_EQ(zeroDone, 1);
}

TEST_F(TweenTest, ShakeStaysWithinStrengthAndEndsWhereItStarted) {
    // A fixed seed makes the shake repeatable, so the limits checked below do not pass or fail by
    // chance.
    Random::InitState(1234);
    auto* go = GameObject::Create("cam");
    go->transform()->localPosition({1, 2, 0});
    int done = 0;
    // The last two flags switch snapping to whole numbers off and fading on; the second shake
    // below swaps them. Strength is given per axis, so z with strength 0 must not move.
    Tweens::ShakePosition(go->transform(), 0.5f, {1, 0.5f, 0}, 40, 70, false, true).OnComplete([&] { ++done; });
    // early takes the largest offset of the first 10 frames and late that of the other 20, so a
    // shake that fades has the smaller late.
    float maxX = 0.0f, maxY = 0.0f, early = 0.0f, late = 0.0f;
    for (int i = 0; i < 30; ++i) {
        world.Step(1.0f / 60.0f);
        Vector3 off = go->transform()->localPosition() - Vector3{1, 2, 0};
        maxX = std::max(maxX, std::fabs(off.x));
        maxY = std::max(maxY, std::fabs(off.y));
        EXPECT_EQ(off.z, 0.0f);
        (i < 10 ? early : late) = std::max(i < 10 ? early : late, off.magnitude());
    }
    EXPECT_EQ(go->transform()->localPosition(), (Vector3{1, 2, 0}));
    EXPECT_EQ(done, 1);
    EXPECT_GT(maxX, 0.2f);
    EXPECT_LE(maxX, 1.0f + 1e-5f);
    EXPECT_LE(maxY, 0.5f + 1e-5f);
    EXPECT_LT(late, early);  // fades out

    go->transform()->localPosition({0, 0, 0});
    Tweens::ShakePosition(go->transform(), 0.5f, {3, 3, 3}, 20, 90, true, false);
    // One step fewer than the 30 that fill 0.5 s, so the samples are taken while the shake still
    // runs. It starts from zero, so snapped offsets give whole-number positions.
    for (int i = 0; i < 29; ++i) {
        world.Step(1.0f / 60.0f);
        Vector3 p = go->transform()->localPosition();
        EXPECT_EQ(p.x, std::round(p.x));
        EXPECT_EQ(p.y, std::round(p.y));
        EXPECT_EQ(p.z, std::round(p.z));
    }
}

TEST(TweenWorlds, TweensDoNotOutliveTheirWorld) {
    float v = 0.0f;
    {
        World w;
        Tweens::Float(0, 1, 5.0f, [&](float x) { v = x; });
        w.Step(1.0f);
        EXPECT_EQ(Tweens::TotalActive(), 1);
    }
    EXPECT_EQ(Tweens::TotalActive(), 0);  // no world: nothing to ask
    World w2;
    EXPECT_EQ(Tweens::TotalActive(), 0);
    w2.Step(1.0f);
    // One of the tween's 5 seconds ran in the first world, which gives 0.2; stepping the second
    // world must not move v further.
    EXPECT_FLOAT_EQ(v, 0.2f);
}

TEST_F(TweenTest, ARestartingSequencePutsItsPartsBackAtEachLoop) {
    auto* go = GameObject::Create("piece");
    auto* tr = go->transform();
    int xDone = 0, yDone = 0;
    auto seq = Tweens::NewSequence();
    seq.Insert(0.0f, Tweens::LocalMoveX(tr, 2.0f, 1.0f).OnComplete([&] { ++xDone; }));
    seq.Insert(1.0f, Tweens::LocalMoveY(tr, 4.0f, 1.0f).OnComplete([&] { ++yDone; }));
    seq.SetLoops(2, LoopType::Restart);
    // At 1.5 s the x part has finished at 2 and the y part, which starts at 1.0, is half-way to 4.
    world.Steps(3, 0.5f);
    EXPECT_EQ(tr->localPosition(), (Vector3{2, 2, 0}));
    // The time goes from 1.5 to 2.25, which is 0.25 s into the second loop: x is at 2 * 0.25 =
    // 0.5, and y is back at 0 because its part has not started again. yDone being 1 shows that the
    // part was completed before it was put back.
    world.Step(0.75f);  // past the loop's end: the parts finish, then start over
    EXPECT_EQ(yDone, 1);
    EXPECT_EQ(tr->localPosition(), (Vector3{0.5f, 0, 0}));
    EXPECT_EQ(seq.CompletedLoops(), 1);
    // These steps reach 4.25 s, past both loops of 2 s, so each part completes a second time and
    // the sequence ends with the parts at their end values.
    world.Steps(4, 0.5f);
    EXPECT_EQ(tr->localPosition(), (Vector3{2, 4, 0}));
    EXPECT_EQ(xDone, 2);
    EXPECT_EQ(yDone, 2);
    EXPECT_FALSE(seq.IsActive());
}
