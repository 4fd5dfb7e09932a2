/*
 * Feeds fixed time steps to the countdown timers and compares the answers of Advance, call by
 * call, with the expected firing pattern.
 */
#include <gtest/gtest.h>

#include <vector>

#include "runtime/timers/CountdownTimer.h"

using namespace Tavix;

namespace {
std::vector<bool> Sequence(TimerBase& t, float step, int calls) {
    std::vector<bool> out;
    for (int i = 0; i < calls; ++i) out.push_back(t.Advance(step));
    return out;
}
}  // namespace

TEST(CountdownTimerTest, FiringSequences) {
    OnceTimer once(1);
    EXPECT_EQ(Sequence(once, 0.5f, 5), (std::vector<bool>{false, false, true, false, false}));
    EXPECT_EQ(once.remain(), 0.0f);
    once.Reset();
    EXPECT_EQ(Sequence(once, 1.0f, 2), (std::vector<bool>{false, true}));  // the delay must be exceeded

    RepeatTimer repeat(1, 0.5f);
    // The fourth call passes the delay (1.2 > 1) without firing; from there each firing takes two
    // calls of 0.3, the first sum over 0.5, hence calls five and seven.
    EXPECT_EQ(Sequence(repeat, 0.3f, 8), (std::vector<bool>{false, false, false, false, true, false, true, false}));

    DurationTimer duration(0, 1);
    // True while the sum stays within the duration: at 0.4 and 0.8, no longer at 1.2.
    EXPECT_EQ(Sequence(duration, 0.4f, 4), (std::vector<bool>{true, true, false, false}));

    ForeverTimer forever(0.5f);
    EXPECT_EQ(Sequence(forever, 0.3f, 4), (std::vector<bool>{false, true, true, true}));
    forever.Kill();
    EXPECT_FALSE(forever.Advance(1));
}

TEST(CountdownTimerTest, PausedTimerCountsNothingUntilResumed) {
    OnceTimer t(1);
    t.Advance(0.6f);
    t.Pause();
    EXPECT_EQ(Sequence(t, 5.0f, 3), (std::vector<bool>{false, false, false}));
    t.Resume();
    EXPECT_FALSE(t.Advance(0.3f));  // 0.9 gathered: the paused calls added nothing
    EXPECT_TRUE(t.Advance(0.2f));
}
