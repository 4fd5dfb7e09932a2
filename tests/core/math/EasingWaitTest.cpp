/*
 * Checks the degree-based sine table, the easing, spring and Bezier functions, and the coroutine
 * waits against values worked out by hand. The math tests are plain calls, while the wait tests
 * add Waiter components to an object, start their coroutines and then step a world in small
 * slices. The coroutines report back through steps and done, so StartRoutine comes before each
 * stepping loop and the checks come after it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/math/EasingUtil.h"
#include "core/math/SinLookup.h"
#include "core/time/WaitUtil.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

using namespace Tavix;

TEST(SinLookup, TableValues) {
    // Entries lie a hundredth of a degree apart, so index 4500 is 45 degrees, and they are cut off
    // at six decimals: 0.7071068 is stored as 0.707106, not 0.707107.
    EXPECT_FLOAT_EQ(SinLookup::SIN90()[1], 0.000174f);
    EXPECT_FLOAT_EQ(SinLookup::SIN90()[4500], 0.707106f);
    EXPECT_FLOAT_EQ(SinLookup::Sin(30), 0.499999f);
    EXPECT_FLOAT_EQ(SinLookup::Sin(90), 1);
    EXPECT_FLOAT_EQ(SinLookup::Sin(-30), -0.499999f);
    EXPECT_FLOAT_EQ(SinLookup::Cos(0), 1);
    EXPECT_FLOAT_EQ(SinLookup::Cos(180), -1);
    // 0.004 degrees lies nearer to entry 0 than to entry 1, and the exact 0 shows that nothing is
    // interpolated between entries.
    EXPECT_EQ(SinLookup::Sin(0.004f), 0);
    EXPECT_EQ(SinLookup::Sin(450), SinLookup::Sin(90));
    EXPECT_TRUE(std::isinf(SinLookup::Tan(90)));
    EXPECT_NEAR(SinLookup::Tan(45), 1, 1e-5);
    EXPECT_TRUE(std::isnan(SinLookup::Tan(std::numeric_limits<float>::infinity())));
    // Below -720 degrees the angle still reduces by whole turns.
    EXPECT_FLOAT_EQ(SinLookup::Sin(-810), -1);
    // Three whole turns bring -1050 to 30 degrees and, on the next line, -900 to 180.
    EXPECT_FLOAT_EQ(SinLookup::Sin(-1050), 0.499999f);
    EXPECT_FLOAT_EQ(SinLookup::Cos(-900), -1);
    // 277 turns are 99720 degrees, so both sides stand for -280 and must reach the same entry.
    EXPECT_EQ(SinLookup::Sin(-100000), SinLookup::Sin(-100000 + 360 * 277));
    EXPECT_TRUE(std::isnan(SinLookup::Tan(-std::numeric_limits<float>::infinity())));
}

TEST(EasingUtil, EndValuesOfEveryFamily) {
    using F = float (*)(float, float, float, float);
    // The order matters: ElasticIn and ElasticInOut sit at indices 34 and 35, and the loop skips
    // its start check from 34 on. A curve added before them has to raise that limit too.
    const F curves[] = {
        EasingUtil::Linear,      EasingUtil::SineIn,      EasingUtil::SineOut,     EasingUtil::SineInOut,
        EasingUtil::SineOutIn,   EasingUtil::QuadIn,      EasingUtil::QuadOut,     EasingUtil::QuadInOut,
        EasingUtil::QuadOutIn,   EasingUtil::CubicIn,     EasingUtil::CubicOut,    EasingUtil::CubicInOut,
        EasingUtil::CubicOutIn,  EasingUtil::QuartIn,     EasingUtil::QuartOut,    EasingUtil::QuartInOut,
        EasingUtil::QuartOutIn,  EasingUtil::QuintIn,     EasingUtil::QuintOut,    EasingUtil::QuintInOut,
        EasingUtil::QuintOutIn,  EasingUtil::CircIn,      EasingUtil::CircOut,     EasingUtil::CircInOut,
        EasingUtil::CircOutIn,   EasingUtil::BackIn,      EasingUtil::BackOut,     EasingUtil::BackInOut,
        EasingUtil::BackOutIn,   EasingUtil::BounceIn,    EasingUtil::BounceOut,   EasingUtil::BounceInOut,
        EasingUtil::BounceOutIn, EasingUtil::ElasticOut,  EasingUtil::ElasticIn,   EasingUtil::ElasticInOut,
    };
    for (size_t i = 0; i < std::size(curves); ++i) {
        // The third argument is the change, not the end value, so a finished curve stands at 10 +
        // 20 = 30.
        EXPECT_NEAR(curves[i](2, 10, 20, 2), 30, 1e-4) << i;
        if (i < 34) {  // Elastic In and InOut have no case at t = 0
            EXPECT_NEAR(curves[i](0, 10, 20, 2), 10, 1e-4) << i;
        }
    }
    EXPECT_FLOAT_EQ(EasingUtil::QuadIn(0.5f, 10, 20, 1), 15);
    // Expo is left out of the table above because its ends miss by 2^-10, about a thousandth of
    // the change.
    EXPECT_FLOAT_EQ(EasingUtil::ExpoIn(0, 0, 1, 1), std::pow(2.0f, -10.0f));
    EXPECT_FLOAT_EQ(EasingUtil::ExpoOut(1, 0, 1, 1), 1 - std::pow(2.0f, -10.0f));
    EXPECT_EQ(EasingUtil::ElasticOut(1, 0, 1, 1), 1);
    EXPECT_EQ(EasingUtil::ElasticIn(1, 0, 1, 1), 1);
    EXPECT_EQ(EasingUtil::Punch(0, 5, 2, 1), 1);
    EXPECT_EQ(EasingUtil::Punch(1, 5, 2, 1), 1);
    EXPECT_NEAR(EasingUtil::BackOut(1, 0, 1, 2), 1.0877f, 1e-4);  // overshoots at half time
}

TEST(EasingUtil, SpringAndBezier) {
    EXPECT_EQ(EasingUtil::SpringLerp(8, 0.0004f), 0);
    // Time is taken in steps of a millisecond, each closing 8 * 0.001 = 0.008 of the remaining
    // gap, so two steps leave 0.992 squared and give 0.015936.
    EXPECT_NEAR(EasingUtil::SpringLerp(8, 0.002f), 1 - (1 - 0.008) * (1 - 0.008), 1e-6);
    EXPECT_EQ(EasingUtil::SpringLerp(8, -1), 0);
    EXPECT_NEAR(EasingUtil::SpringLerp(8, 1e7f), 1, 1e-5);  // a huge pause settles without a long loop
    EXPECT_NEAR(EasingUtil::SpringLerp(0.0f, 10.0f, 8, 0.002f), 10 * (1 - (1 - 0.008) * (1 - 0.008)), 1e-5);
    const Engine::Vector3 p1{0, 0, 0}, p2{2, 0, 0}, c1{1, 2, 0}, c2{1, 2, 0};
    // The control point follows both end points: x = 0.5 * 1 + 0.25 * 2 = 1 and y = 0.5 * 2 = 1.
    EXPECT_EQ(EasingUtil::Bezier2(p1, p2, c1, 0.5f), Engine::Vector3(1, 1, 0));
    EXPECT_EQ(EasingUtil::Bezier3(p1, p2, c1, c2, 1), p2);
    EXPECT_EQ(EasingUtil::Bezier3(p1, p2, c1, c2, 0.5f), Engine::Vector3(1, 1.5f, 0));
}

namespace {
struct Waiter : Engine::Component {
    int steps = 0;
    bool done = false;
    Engine::Routine TenTenths() {
        for (int i = 0; i < 10; ++i) {
            co_await WaitUtil::waitForMilliseconds100();
            ++steps;
        }
        done = true;
    }
    Engine::Routine TenRealTenths() {
        for (int i = 0; i < 10; ++i) {
            co_await WaitUtil::waitForMilliseconds100RT();
            ++steps;
        }
        done = true;
    }
    Engine::Routine UntilNull(Engine::GameObject* target) {
        WaitUtil::WaitForNull wait(target);
        co_await wait;
        done = true;
    }
    // The coroutine keeps a reference to seen across its suspensions, so the caller's vector has
    // to outlive the routine.
    Engine::Routine Execute(std::vector<float>& seen, float duration) {
        WaitUtil::ExecuteForSeconds wait(duration, [&](float p) { seen.push_back(p); });
        co_await wait;
        done = true;
    }
};
}  // namespace

TEST(WaitUtil, ScaledWaitsStopAtTimeScaleZeroRealOnesDoNot) {
    Engine::World world;
    auto* go = Engine::GameObject::Create("w");
    auto* scaled = go->AddComponent<Waiter>();
    auto* real = go->AddComponent<Waiter>();
    scaled->StartRoutine(scaled->TenTenths());
    real->StartRoutine(real->TenRealTenths());
    Engine::Time::timeScale(0);
    for (int i = 0; i < 30; ++i) world.Step(0.05f);
    EXPECT_EQ(scaled->steps, 0);
    EXPECT_GT(real->steps, 0);
    Engine::Time::timeScale(1);
    // Ten waits of 0.1 s need about 20 steps of 0.05 s, and the limit of 25 leaves some slack
    // without letting a stuck wait loop forever.
    for (int i = 0; i < 25 && !scaled->done; ++i) world.Step(0.05f);
    EXPECT_EQ(scaled->steps, 10);
    EXPECT_TRUE(real->done);
}

TEST(WaitUtil, PolledWaits) {
    Engine::World world;
    auto* go = Engine::GameObject::Create("w");
    auto* target = Engine::GameObject::Create("target");
    auto* w = go->AddComponent<Waiter>();
    w->StartRoutine(w->UntilNull(target));
    for (int i = 0; i < 3; ++i) world.Step(1 / 60.f);
    EXPECT_FALSE(w->done);
    // Nothing sets the coroutine's pointer to null, so the wait has to notice the destruction
    // itself.
    world.Destroy(target);
    for (int i = 0; i < 3; ++i) world.Step(1 / 60.f);
    EXPECT_TRUE(w->done);

    std::vector<float> seen;
    auto* e = go->AddComponent<Waiter>();
    e->StartRoutine(e->Execute(seen, 0.1f));
    for (int i = 0; i < 10 && !e->done; ++i) world.Step(0.05f);
    ASSERT_TRUE(e->done);
    // Two steps of 0.05 s fill the 0.1 s, giving at least a start, a middle and an end value. The
    // assert also guards front() and back() against an empty vector.
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen.front(), 0);
    EXPECT_EQ(seen.back(), 1);

    std::vector<float> zero;
    auto* z = go->AddComponent<Waiter>();
    // A zero duration still calls back once, with 1, so the end state gets applied and no 0 / 0
    // progress shows up.
    z->StartRoutine(z->Execute(zero, 0));
    for (int i = 0; i < 3; ++i) world.Step(0.05f);
    EXPECT_TRUE(z->done);
    EXPECT_EQ(zero, std::vector<float>{1});
}
