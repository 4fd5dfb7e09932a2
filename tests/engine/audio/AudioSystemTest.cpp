/*
 * Plays clips through a recording back-end and steps the world in fixed frames, so delays, fades
 * and clip ends happen in simulated time without real sound. The tests compare two views: what the
 * audio system reports as playing, and the voices and events the back-end has recorded. The two
 * differ on purpose: a waiting sound counts as playing without a voice, while a fading one still
 * has a voice but no longer counts. Time moves when a test steps the world, so the order of calls
 * and steps matters.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioError.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "RecordingAudio.h"

using namespace Engine;

namespace {

constexpr float kFrame = 1.0f / 50.0f;  // exact in binary steps of the clock are not needed

class AudioTest : public RecordingAudio {
protected:
    void SetUp() override {
        RecordingAudio::SetUp();
        // The item order within a category matters: the listing test expects SFX_drop before
        // SFX_coin.
        audio->AddItem("SFX", "SFX_drop", Clip("SFX_drop", 0.25));
        audio->AddItem("SFX", "SFX_coin", Clip("SFX_coin", 0.5), {0.5f, false});
        audio->AddItem("BGM", "BGM_a", Clip("BGM_a", 4.0), {1.0f, true});
        audio->AddItem("BGM", "BGM_b", Clip("BGM_b", 4.0), {1.0f, true});
    }
    // Volume the mixer was last given for the only playing voice of a clip (-1: none playing).
    float VolumeOf(const std::string& clip) const {
        auto v = rec->VoicesOf(clip);
        // Two or more voices of the clip also give -1, so a test that plays a clip twice reads
        // VoicesOf itself.
        return v.size() == 1 ? v[0].volume : -1.0f;
    }
    int Count(RecordingBackend::Event::Kind k, const std::string& clip) const {
        int n = 0;
        // This walks the whole recorded history, so sounds that have since ended are counted too.
        for (auto& e : rec->events())
            if (e.kind == k && e.clip == clip) ++n;
        return n;
    }
    void Seconds(float s) {
        // Rounding matters: 0.2f / kFrame may come out just below 10, and truncating it would lose
        // a frame.
        for (int i = 0, n = static_cast<int>(std::lround(s / kFrame)); i < n; ++i) world.Step(kFrame);
    }
};

TEST_F(AudioTest, MusicFadesOutWhileTheNewOneStarts) {
    audio->PlayMusic("BGM_a");
    Seconds(0.2f);
    ASSERT_EQ(audio->currentMusicId(), "BGM_a");

    audio->StopMusic(1.0f);
    EXPECT_FALSE(audio->hasMusic());  // from the stop on there is no current music
    EXPECT_FALSE(audio->IsPlaying("BGM_a"));
    audio->PlayMusic("BGM_b");
    EXPECT_EQ(audio->currentMusicId(), "BGM_b");

    Seconds(0.5f);
    EXPECT_NEAR(VolumeOf("BGM_a"), 0.5f, 0.03f);  // halfway down, still audible
    EXPECT_FLOAT_EQ(VolumeOf("BGM_b"), 1.0f);
    // Together with the 0.5 s above this makes 1.02 s, one frame past the end of the 1 s fade.
    Seconds(0.52f);
    EXPECT_TRUE(rec->VoicesOf("BGM_a").empty());
    EXPECT_EQ(Count(RecordingBackend::Event::Kind::Stop, "BGM_a"), 1);
    EXPECT_EQ(rec->VoicesOf("BGM_b").size(), 1u);
    Seconds(5.0f);  // music loops past its length
    EXPECT_EQ(audio->currentMusicId(), "BGM_b");
    EXPECT_EQ(Count(RecordingBackend::Event::Kind::Start, "BGM_b"), 1);
}

TEST_F(AudioTest, NewMusicReplacesTheCurrentOneAtOnce) {
    audio->PlayMusic("BGM_a");
    world.Step(kFrame);
    audio->PlayMusic("BGM_b", 0.4f);
    // No frame has passed since the second PlayMusic, so the old voice must be stopped within that
    // call.
    EXPECT_TRUE(rec->VoicesOf("BGM_a").empty());
    EXPECT_FLOAT_EQ(VolumeOf("BGM_b"), 0.4f);
    EXPECT_EQ(audio->currentMusicId(), "BGM_b");
    audio->StopMusic();
    EXPECT_TRUE(rec->voices().empty());
    EXPECT_EQ(audio->currentMusicId(), std::nullopt);
}

TEST_F(AudioTest, CategoryVolumeScalesNewAndPlayingSounds) {
    audio->Play("SFX_coin");  // item volume 0.5
    audio->PlayMusic("BGM_a", 0.8f);
    audio->CategoryVolume("SFX", 0.5f);
    EXPECT_FLOAT_EQ(audio->CategoryVolume("SFX"), 0.5f);
    EXPECT_FLOAT_EQ(VolumeOf("SFX_coin"), 0.25f);
    EXPECT_FLOAT_EQ(VolumeOf("BGM_a"), 0.8f);  // other category untouched
    audio->Play("SFX_drop", 1.0f);
    EXPECT_FLOAT_EQ(VolumeOf("SFX_drop"), 0.5f);

    audio->CategoryVolume("SFX", 0.0f);  // a switched-off category keeps playing silently
    EXPECT_FLOAT_EQ(VolumeOf("SFX_coin"), 0.0f);
    EXPECT_TRUE(audio->IsPlaying("SFX_coin"));

    // Volumes are held to the range 0 to 1, so 7 reads back as 1. NaN needs its own handling,
    // since it compares false with both bounds, and reads back as 0, as does an unknown category.
    audio->CategoryVolume("BGM", 7.0f);
    EXPECT_FLOAT_EQ(audio->CategoryVolume("BGM"), 1.0f);
    audio->CategoryVolume("BGM", std::nanf(""));
    EXPECT_FLOAT_EQ(audio->CategoryVolume("BGM"), 0.0f);
    EXPECT_FLOAT_EQ(audio->CategoryVolume("nope"), 0.0f);
}

TEST_F(AudioTest, DelayCountsOnTheUnscaledClock) {
    Time::timeScale(0.0f);  // a paused game still plays its delayed sounds
    audio->Play("SFX_drop", 1.0f, 0.5f);
    EXPECT_TRUE(audio->IsPlaying("SFX_drop"));  // waiting counts as playing
    // 24 frames stop just short of the 0.5 s delay; the next two reach 0.52 s, past it.
    Seconds(0.48f);
    EXPECT_TRUE(rec->VoicesOf("SFX_drop").empty());
    Seconds(0.04f);
    EXPECT_EQ(rec->VoicesOf("SFX_drop").size(), 1u);
    Seconds(0.26f);  // 0.25 s clip ends by itself
    EXPECT_FALSE(audio->IsPlaying("SFX_drop"));
    EXPECT_EQ(Count(RecordingBackend::Event::Kind::Ended, "SFX_drop"), 1);
}

TEST_F(AudioTest, StopCancelsWaitingAndFadesPlayingInstances) {
    audio->Play("SFX_coin", 1.0f, 0.3f);
    // A waiting sound has no voice to fade, so it is dropped in spite of the fade time; the 0.5 s
    // that follow run past its 0.3 s delay to show this.
    audio->Stop("SFX_coin", 1.0f);
    Seconds(0.5f);
    EXPECT_EQ(Count(RecordingBackend::Event::Kind::Start, "SFX_coin"), 0);

    audio->Play("SFX_coin", 1.0f);
    audio->Play("SFX_coin", 0.5f);  // every call starts a new instance
    ASSERT_EQ(rec->VoicesOf("SFX_coin").size(), 2u);
    audio->Stop("SFX_coin", 0.2f);
    EXPECT_FALSE(audio->IsPlaying("SFX_coin"));
    Seconds(0.1f);
    auto v = rec->VoicesOf("SFX_coin");
    ASSERT_EQ(v.size(), 2u);
    // A volume passed to Play replaces the item's own 0.5 instead of multiplying it. The instances
    // start at 1.0 and 0.5, so halfway through the 0.2 s fade they are at 0.5 and 0.25.
    EXPECT_NEAR(v[0].volume, 0.5f, 0.06f);
    EXPECT_NEAR(v[1].volume, 0.25f, 0.03f);
    Seconds(0.12f);
    EXPECT_TRUE(rec->VoicesOf("SFX_coin").empty());
}

TEST_F(AudioTest, StartPositionSkipsIntoTheClip) {
    audio->Play("SFX_drop", 1.0f, 0.0f, 0.2f);
    Seconds(0.06f);
    EXPECT_FALSE(audio->IsPlaying("SFX_drop"));  // only 0.05 s were left
    EXPECT_EQ(audio->Play("SFX_drop", 1.0f, 0.0f, 0.3f), 0u);  // past the end: nothing to hear
    // 9 s into a 4 s loop is two full rounds plus 1 s.
    audio->PlayMusic("BGM_a", 1.0f, 0.0f, 9.0f);               // a loop wraps round
    ASSERT_EQ(rec->VoicesOf("BGM_a").size(), 1u);
    EXPECT_NEAR(rec->VoicesOf("BGM_a")[0].startOffset, 1.0, 1e-9);
}

TEST_F(AudioTest, PauseHoldsEverythingAndStartsWhatWasPlayedMeanwhile) {
    audio->PlayMusic("BGM_a");
    audio->StopMusic(1.0f);
    audio->Play("SFX_drop", 1.0f, 0.2f);
    audio->PauseAll();
    EXPECT_TRUE(rec->paused());
    audio->Play("SFX_coin");
    // These 2 s would outlast both the 0.2 s delay and the 1 s fade, so the checks below hold only
    // if both clocks stand still during the pause.
    Seconds(2.0f);
    EXPECT_TRUE(rec->VoicesOf("SFX_drop").empty());
    EXPECT_TRUE(rec->VoicesOf("SFX_coin").empty());
    EXPECT_FLOAT_EQ(VolumeOf("BGM_a"), 1.0f);  // the fade waits too

    audio->ResumeAll();
    EXPECT_FALSE(rec->paused());
    // The held sound starts inside ResumeAll, as no frame has been stepped since.
    EXPECT_EQ(rec->VoicesOf("SFX_coin").size(), 1u);
    Seconds(0.5f);
    EXPECT_NEAR(VolumeOf("BGM_a"), 0.5f, 0.03f);
    EXPECT_EQ(Count(RecordingBackend::Event::Kind::Start, "SFX_drop"), 1);
}

TEST_F(AudioTest, CategoriesListTheirItemsInOrder) {
    EXPECT_EQ(audio->CategoryNames(), (std::vector<std::string>{"SFX", "BGM"}));
    EXPECT_EQ(audio->CategoryItemIds("SFX"), (std::vector<std::string>{"SFX_drop", "SFX_coin"}));
    EXPECT_TRUE(audio->CategoryItemIds("nope").empty());
    EXPECT_TRUE(audio->HasItem("BGM_b"));
    EXPECT_THROW(audio->AddItem("SFX", "BGM_a", Clip("x", 1)), AudioError);  // ids are unique across categories
    EXPECT_THROW(audio->AddItem("VOICE", "hello", Clip("x", 1)), AudioError);
    EXPECT_THROW(audio->AddCategory("SFX"), AudioError);
}

TEST_F(AudioTest, UnknownItemsAndFullMixerPlayNothing) {
    LogCapture log;
    EXPECT_EQ(audio->Play("SFX_missing"), 0u);
    EXPECT_EQ(audio->PlayMusic("BGM_missing"), 0u);
    EXPECT_TRUE(log.Has("Sound item not found: SFX_missing"));
    EXPECT_FALSE(audio->IsPlaying("SFX_missing"));

    auto r = std::make_unique<RecordingBackend>(2);
    RecordingBackend* small = r.get();
    AudioSystem& a = AudioSystem::Install(std::move(r));
    // The installed system starts with no categories: adding an existing one would throw. From
    // here on the test uses the new system and its two-voice back-end, not the fixture's pointers.
    a.AddCategory("SFX");
    a.AddItem("SFX", "fx", Clip("fx", 1.0));
    EXPECT_NE(a.Play("fx"), 0u);
    EXPECT_NE(a.Play("fx"), 0u);
    EXPECT_EQ(a.Play("fx"), 0u);  // dropped, as a mixer does with no free channel
    EXPECT_EQ(small->voices().size(), 2u);
}

TEST(AudioWorldTest, EachWorldGetsItsOwnAudio) {
    {
        World w;
        AudioSystem::Get().AddCategory("SFX");
        EXPECT_TRUE(AudioSystem::Get().HasCategory("SFX"));
    }
    // The first world has been destroyed at the end of the block, so its category must not show up
    // in this one.
    World w2;
    EXPECT_FALSE(AudioSystem::Get().HasCategory("SFX"));
    EXPECT_EQ(AudioSystem::Get().backend().name(), "recording");
}

}  // namespace
