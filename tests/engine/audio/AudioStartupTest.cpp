// Sound at start-up: clips made on first use or in the background, a back-end that arrives
// later, sound paused with the application, and the synthesiser's cache.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <future>
#include <thread>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingBackend.h"
#include "engine/audio/SoundSynth.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "RecordingAudio.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// The base SetUp must run first, because the pointer kept here is copied from the rec that it
// provides.
class AudioStartup : public RecordingAudio {
protected:
    void SetUp() override {
        RecordingAudio::SetUp();
        first = rec;
    }
    // The back-end installed at set-up, before any later one.
    RecordingBackend* first = nullptr;
};

TEST_F(AudioStartup, LazyClipsAreMadeOnceOnFirstUseAndAFailingMakerStaysSilent) {
    int made = 0;
    audio->AddItem("SFX", "SFX_a", [&] {
        ++made;
        return Clip("SFX_a", 0.5);
    });
    // The return type is spelled out because the body only throws and would otherwise deduce void.
    audio->AddItem("SFX", "SFX_bad", []() -> SoundClip { throw std::runtime_error("no"); });
    EXPECT_EQ(made, 0);
    EXPECT_TRUE(audio->HasItem("SFX_a"));
    EXPECT_NE(audio->Play("SFX_a"), 0u);
    EXPECT_NE(audio->Play("SFX_a"), 0u);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(first->VoicesOf("SFX_a").size(), 2u);
    EXPECT_EQ(audio->Play("SFX_bad"), 0u);
    EXPECT_EQ(audio->Play("SFX_bad"), 0u);  // not tried again
}

TEST_F(AudioStartup, BackgroundPreparationLoadsClipsAtALaterFrame) {
    std::promise<void> gate;
    // share() gives a copyable handle, so the maker can hold it by value; a plain std::future can
    // only be moved.
    auto open = gate.get_future().share();
    audio->AddItem("BGM", "BGM_a", [open] {
        open.wait();
        return Clip("BGM_a", 4.0);
    }, {1.0f, true});
    audio->PrepareInBackground();
    // The maker is still blocked on the gate here. A Step that waited for it would hang, as the
    // gate opens only after this call.
    world.Step(0.02f);
    EXPECT_LT(world.SecondsUntilNeeded(), 0.1);  // looks again soon while it is being made
    gate.set_value();
    // The clip reaches the back-end during a Step, so the loop must step as well as sleep. It
    // gives up after 200 rounds, at least 0.4 s, so a clip that never arrives fails the test
    // below.
    for (int i = 0; i < 200 && first->events().empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        world.Step(0.02f);
    }
    ASSERT_FALSE(first->events().empty());
    EXPECT_EQ(first->events().front().kind, RecordingBackend::Event::Kind::Load);
    EXPECT_NE(audio->PlayMusic("BGM_a"), 0u);
}

TEST_F(AudioStartup, ALaterBackendTakesOverWhatPlaysFromWhereItIs) {
    audio->AddItem("BGM", "BGM_a", Clip("BGM_a", 4.0), {1.0f, true});
    audio->AddItem("SFX", "SFX_short", Clip("SFX_short", 0.5));
    audio->AddItem("SFX", "SFX_long", Clip("SFX_long", 3.0));
    audio->PlayMusic("BGM_a", 0.5f);
    audio->Play("SFX_short");
    audio->Play("SFX_long");
    std::promise<std::unique_ptr<AudioBackend>> device;
    audio->UseBackendWhenReady(device.get_future());
    for (int i = 0; i < 50; ++i) world.Step(0.1f);  // 5 s on the silent back-end
    auto r = std::make_unique<RecordingBackend>();
    // Taken before the move: ownership then passes through the promise, and this raw pointer is
    // only for looking.
    RecordingBackend* later = r.get();
    device.set_value(std::move(r));
    world.Step(0.1f);
    ASSERT_EQ(&audio->backend(), later);
    auto music = later->VoicesOf("BGM_a");
    ASSERT_EQ(music.size(), 1u);
    // 5 s wraps to 1.0 s, and the step that adopts the back-end may add 0.1 s more, hence the
    // tolerance of 0.11. The 0.5 s and 3 s effects ended before the switch, so they must not start
    // again.
    EXPECT_NEAR(music[0].startOffset, 1.0, 0.11);  // 5 s into a 4 s loop
    EXPECT_FLOAT_EQ(music[0].volume, 0.5f);
    EXPECT_TRUE(later->VoicesOf("SFX_short").empty());  // long over
    EXPECT_TRUE(later->VoicesOf("SFX_long").empty());
    EXPECT_EQ(audio->currentMusicId(), std::optional<std::string>("BGM_a"));
}

TEST_F(AudioStartup, ApplicationPauseResumesOnlyWhatItPaused) {
    world.SetPaused(true);
    EXPECT_TRUE(audio->paused());
    world.SetPaused(false);
    EXPECT_FALSE(audio->paused());
    audio->PauseAll();  // the game's own pause outlives the window's
    // The audio is already paused when the application pauses, so the resume must leave it paused;
    // an unconditional resume would fail the last check.
    world.SetPaused(true);
    world.SetPaused(false);
    EXPECT_TRUE(audio->paused());
}

// The cache folder is a static setting of SoundSynth, so it is set before and reset after each
// test; left in place it would affect later tests in the same process.
class SynthCache : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("synth_cache_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        SoundSynth::CacheFolder(dir);
    }
    void TearDown() override {
        SoundSynth::CacheFolder({});
        fs::remove_all(dir);
    }
    static SoundSynth Beep(float hz) {
        SoundSynth s(0.1f, 8000);
        s.Tone(SoundSynth::Wave::Sine, hz, hz, 0, 0.1f, 1.0f);
        return s;
    }
    fs::path dir;
};

TEST_F(SynthCache, BuildsAreStoredAndReadBackAndOtherCallsGetOtherFiles) {
    SoundClip made = Beep(440).Build("beep");
    ASSERT_TRUE(fs::exists(dir));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator{}), 1);
    SoundClip again = Beep(440).Build("beep");
    EXPECT_EQ(again.samples, made.samples);
    EXPECT_EQ(again.sampleRate, 8000);
    // The key depends on the tone calls and on the second argument as well as the name, so a
    // changed sound is not served from an old file.
    EXPECT_NE(Beep(440).Key("beep", 0.8f), Beep(441).Key("beep", 0.8f));
    EXPECT_NE(Beep(440).Key("beep", 0.8f), Beep(440).Key("beep", 0.7f));
    SoundClip other = Beep(660).Build("beep");
    EXPECT_NE(other.samples, made.samples);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator{}), 2);
}

TEST_F(SynthCache, ABrokenCacheFileIsMadeAgain) {
    SoundClip made = Beep(440).Build("beep");
    fs::path file = fs::directory_iterator(dir)->path();
    // The list is evaluated once, while the file is still whole, so the last size is the full
    // length less two bytes, which is one 16-bit sample.
    for (auto size : {uintmax_t{0}, uintmax_t{20}, fs::file_size(file) - 2}) {
        fs::resize_file(file, size);
        EXPECT_EQ(Beep(440).Build("beep").samples, made.samples) << size;
    }
    std::ofstream(file, std::ios::binary | std::ios::app) << "extra";
    EXPECT_EQ(Beep(440).Build("beep").samples, made.samples);
    SoundSynth::CacheFolder({});
    EXPECT_EQ(Beep(440).Build("beep").samples, made.samples);  // the cache changes nothing heard
}

}  // namespace
