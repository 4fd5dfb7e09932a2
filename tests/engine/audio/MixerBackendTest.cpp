#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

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
    static void Take(void* self, Uint8* stream, int len) {
        auto* tap = static_cast<MixTap*>(self);
        std::lock_guard g(tap->lock);
        const auto* s = reinterpret_cast<const int16_t*>(stream);
        tap->samples.insert(tap->samples.end(), s, s + len / 2);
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
    Mix_SetPostMix(&MixTap::Take, &tap);
    ASSERT_NE(mixer->Start(h, false, 0.0, 1.0f), 0u);
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (!tap.Holds(clip->samples) && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    Mix_SetPostMix(nullptr, nullptr);
    EXPECT_TRUE(tap.Holds(clip->samples));
    mixer->Unload(h);
    EXPECT_EQ(clip.use_count(), 1);
}

TEST(MixerBackendTest, ReopensAfterClose) {
    { auto first = MixerBackend::Open(); }
    auto second = MixerBackend::Open();
    EXPECT_NE(second, nullptr);
}

}  // namespace
