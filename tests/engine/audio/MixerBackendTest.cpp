#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioError.h"
#include "engine/audio/MixerBackend.h"
#include "engine/audio/SoundSynth.h"
#include "engine/core/Log.h"

using namespace Engine;

namespace {

// Sets an environment variable for one test and puts the old value back.
class EnvGuard {
public:
    EnvGuard(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old, had_ = true;
        setenv(name, value, 1);
    }
    ~EnvGuard() {
        if (had_) setenv(name_.c_str(), old_.c_str(), 1);
        else unsetenv(name_.c_str());
    }

private:
    std::string name_, old_;
    bool had_ = false;
};

TEST(MixerBackendTest, FallsBackToTheDummyDriverWhenNoDeviceOpens) {
    EnvGuard env("SDL_AUDIODRIVER", "no-such-driver");
    LogCapture log;
    Log::SetEcho(false);
    auto mixer = MixerBackend::Open();
    ASSERT_NE(mixer, nullptr);
    EXPECT_TRUE(mixer->usedFallback());
    EXPECT_EQ(mixer->driverName(), "dummy");
    EXPECT_TRUE(log.Has("No audio device"));
    EXPECT_THROW(MixerBackend::Open(), AudioError);  // one device per process

    // The fallback device really plays: a clip in an odd format is converted and started.
    SoundClip clip = SoundSynth(1.0f, 11025).Tone(SoundSynth::Wave::Sine, 440, 440, 0, 1.0f, 1).Build("tone");
    auto h = mixer->Load(clip);
    ASSERT_NE(h, 0u);
    auto v = mixer->Start(h, false, 0.0, 0.5f);
    ASSERT_NE(v, 0u);
    EXPECT_TRUE(mixer->IsPlaying(v));
    auto looped = mixer->Start(h, true, 0.5, 1.0f);  // from halfway, then the whole clip on repeat
    ASSERT_NE(looped, 0u);
    EXPECT_TRUE(mixer->IsPlaying(looped));
    mixer->Stop(v);
    EXPECT_FALSE(mixer->IsPlaying(v));
    EXPECT_EQ(mixer->Start(h, false, 2.0, 1.0f), 0u);  // past the end
    SoundClip empty;
    EXPECT_EQ(mixer->Load(empty), 0u);
    Log::SetEcho(true);
}

// What the mixer hands to SDL, in the mixer's own format (16-bit).
struct MixTap {
    std::mutex lock;
    std::vector<int16_t> samples;
    void Take(const int16_t* s, size_t count) {
        std::lock_guard g(lock);
        samples.insert(samples.end(), s, s + count);
    }
    bool Holds(const std::vector<int16_t>& clip) {
        std::lock_guard g(lock);
        return std::search(samples.begin(), samples.end(), clip.begin(), clip.end()) != samples.end();
    }
};

TEST(MixerBackendTest, AClipInTheMixersFormatIsSharedAndPlaysItsOwnSamples) {
    EnvGuard env("SDL_AUDIODRIVER", "dummy");
    auto mixer = MixerBackend::Open();
    ASSERT_EQ(mixer->frequency(), 22050);
    ASSERT_EQ(mixer->channels(), 1);
    // Noise over a tone, so the samples are found in the output only where the clip played.
    auto clip = std::make_shared<const SoundClip>(SoundSynth(0.1f)
                                                      .Tone(SoundSynth::Wave::Saw, 300, 900, 0, 0.1f, 0.5f)
                                                      .Noise(0, 0.1f, 0.5f, 4000)
                                                      .Build("shared"));
    auto h = mixer->LoadShared(clip);
    ASSERT_NE(h, 0u);
    EXPECT_GT(clip.use_count(), 1);  // held, not copied
    MixTap tap;
    mixer->SetTap([&tap](const int16_t* s, size_t n) { tap.Take(s, n); });
    ASSERT_NE(mixer->Start(h, false, 0.0, 1.0f), 0u);
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (!tap.Holds(clip->samples) && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    mixer->SetTap(nullptr);
    EXPECT_TRUE(tap.Holds(clip->samples));
    mixer->Unload(h);
    EXPECT_EQ(clip.use_count(), 1);
}

// Voices are a fixed set: a start finds none free while each plays, and a stopped one is free
// again for the next.
TEST(MixerBackendTest, AStartFindsNoVoiceWhileEachPlaysAndAStoppedOneIsFreeAgain) {
    EnvGuard env("SDL_AUDIODRIVER", "dummy");
    MixerBackend::Options o;
    o.voices = 2;
    auto mixer = MixerBackend::Open(o);
    auto h = mixer->LoadShared(std::make_shared<const SoundClip>(
        SoundSynth(0.1f).Tone(SoundSynth::Wave::Sine, 440, 440, 0, 0.1f, 0.5f).Build("loop")));
    ASSERT_NE(h, 0u);
    auto a = mixer->Start(h, true, 0.0, 1.0f), b = mixer->Start(h, true, 0.05, 1.0f);
    ASSERT_NE(a, 0u);
    ASSERT_NE(b, 0u);
    EXPECT_EQ(mixer->Start(h, false, 0.0, 1.0f), 0u);
    mixer->Stop(a);
    EXPECT_FALSE(mixer->IsPlaying(a));
    auto c = mixer->Start(h, false, 0.0, 1.0f);
    EXPECT_NE(c, 0u);
    EXPECT_NE(c, a);  // handles are never reused
    EXPECT_TRUE(mixer->IsPlaying(b));
    mixer->Unload(h);  // ends what plays it
    EXPECT_FALSE(mixer->IsPlaying(b));
    EXPECT_FALSE(mixer->IsPlaying(c));
}

TEST(MixerBackendTest, ReopensAfterClose) {
    { auto first = MixerBackend::Open(); }
    auto second = MixerBackend::Open();
    EXPECT_NE(second, nullptr);
}

}  // namespace
