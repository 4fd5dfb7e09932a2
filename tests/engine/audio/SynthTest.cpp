#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/audio/SoundSynth.h"

using namespace Engine;

namespace {

int Peak(const SoundClip& c) {
    int p = 0;
    for (int16_t s : c.samples) p = std::max(p, std::abs(static_cast<int>(s)));
    return p;
}

TEST(SoundSynthTest, BuildsNormalisedDeterministicClips) {
    auto make = [] {
        return SoundSynth(0.5f, 22050)
            .Tone(SoundSynth::Wave::Square, 440, 880, 0.0f, 0.3f, 0.2f)
            .Noise(0.1f, 0.2f, 0.5f, 2000.0f)
            .Build("fx", 0.5f);
    };
    SoundClip a = make(), b = make();
    EXPECT_EQ(a.samples, b.samples);
    EXPECT_EQ(a.name, "fx");
    EXPECT_NEAR(a.length(), 0.5, 1e-4);
    EXPECT_NEAR(Peak(a), 0.5 * 32767, 2);
    // Silence after the last note, and the note fades in instead of clicking.
    EXPECT_EQ(a.samples.back(), 0);
    EXPECT_LT(std::abs(static_cast<int>(a.samples[1])), 2000);
}

TEST(SoundSynthTest, SilentOrBadInputStaysSafe) {
    SoundClip quiet = SoundSynth(0.1f).Tone(SoundSynth::Wave::Sine, 0, 440, 0, 0.1f, 1).Build("q");
    EXPECT_EQ(Peak(quiet), 0);  // a zero pitch adds nothing and the empty mix is not divided by 0
    SoundClip past = SoundSynth(0.1f).Noise(5.0f, 1.0f, 1.0f).Build("p");
    EXPECT_EQ(Peak(past), 0);  // notes after the end are cut, not written out of bounds
    EXPECT_THROW(SoundSynth(0.0f), std::invalid_argument);
    EXPECT_THROW(SoundSynth(1.0f, 100), std::invalid_argument);
}

}  // namespace
