/*
 * Checks which haptic pattern is played for each vibration style and what the global switch
 * blocks. A recording backend stands in for the device, so the tests compare its list of calls
 * with the expected ones.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/device/Haptics.h"
#include "engine/device/RecordingHaptics.h"
#include "runtime/device/VibrationControl.h"

using Engine::HapticPattern;
using Engine::RecordingHaptics;
using Tavix::VibrationControl;
using Tavix::VibrationStyle;

namespace {

class VibrationControlTest : public ::testing::Test {
protected:
    // Backend and switch are static state, so both are set before a test and put back after it,
    // even when the test turned the switch off.
    void SetUp() override {
        Engine::Haptics::SetBackend(rec);
        VibrationControl::enabled = true;
    }
    void TearDown() override {
        Engine::Haptics::SetBackend(nullptr);
        VibrationControl::enabled = true;
    }
    std::shared_ptr<RecordingHaptics> rec = std::make_shared<RecordingHaptics>();
};

TEST_F(VibrationControlTest, EachStylePlaysItsPattern) {
    // Values 9, -1 and 42 lie outside the styles 0 to 8 and must fall back to the default pattern.
    const std::vector<std::pair<int, HapticPattern>> cases = {
        {0, HapticPattern::Default},      {1, HapticPattern::Vibrate},    {2, HapticPattern::LightImpact},
        {3, HapticPattern::MediumImpact}, {4, HapticPattern::HeavyImpact}, {5, HapticPattern::Selection},
        {6, HapticPattern::Success},      {7, HapticPattern::Warning},    {8, HapticPattern::Failure},
        {9, HapticPattern::Default},      {-1, HapticPattern::Default},   {42, HapticPattern::Default},
    };
    for (auto [value, pattern] : cases) {
        // Clearing here makes `calls[0]` belong to the current value; the size assertion then
        // guards the index.
        rec->calls.clear();
        VibrationControl::Vibrate(static_cast<VibrationStyle>(value));
        ASSERT_EQ(rec->calls.size(), 1u) << value;
        EXPECT_EQ(rec->calls[0], (RecordingHaptics::Call{false, pattern})) << value;
    }
}

TEST_F(VibrationControlTest, DisabledPlaysNothingButCancelStillStops) {
    VibrationControl::enabled = false;
    for (int s = 0; s <= 8; ++s) VibrationControl::Vibrate(static_cast<VibrationStyle>(s));
    EXPECT_TRUE(rec->calls.empty());
    VibrationControl::Cancel();
    // The first field tells a cancel (true) from a play (false).
    EXPECT_EQ(rec->calls, (std::vector<RecordingHaptics::Call>{{true, HapticPattern::Default}}));
}

}  // namespace
