#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <string>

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

TEST(MixerBackendTest, ReopensAfterClose) {
    { auto first = MixerBackend::Open(); }
    auto second = MixerBackend::Open();
    EXPECT_NE(second, nullptr);
}

}  // namespace
