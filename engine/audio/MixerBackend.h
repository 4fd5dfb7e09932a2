#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace Engine {

// The real mixer over SDL2_mixer. Each voice is a mixer channel; music plays as a looping
// channel too, so an old music can fade out while the new one starts.
class MixerBackend : public AudioBackend {
public:
    struct Options {
        int frequency = 44100;
        int channels = 2;
        int chunkSize = 1024;
        int voices = 32;
    };

    // Opens the audio device. SDL2_mixer never falls back by itself when no device can be
    // opened, so a failed open is retried once on SDL's dummy driver. Throws AudioError when
    // even that fails, or when a mixer is already open.
    static std::unique_ptr<MixerBackend> Open();
    static std::unique_ptr<MixerBackend> Open(const Options& options);
    ~MixerBackend() override;
    MixerBackend(const MixerBackend&) = delete;
    MixerBackend& operator=(const MixerBackend&) = delete;

    std::string name() const override { return "mixer"; }
    // The SDL audio driver in use ("alsa", "pulseaudio", "dummy", ...).
    const std::string& driverName() const { return driver_; }
    bool usedFallback() const { return fallback_; }

    ClipHandle Load(const SoundClip& clip) override;
    void Unload(ClipHandle clip) override;
    VoiceHandle Start(ClipHandle clip, bool loop, double startSeconds, float volume) override;
    void SetVolume(VoiceHandle voice, float volume) override;
    void Stop(VoiceHandle voice) override;
    bool IsPlaying(VoiceHandle voice) const override;
    void PauseAll() override;
    void ResumeAll() override;
    void Advance(double clock) override;

private:
    MixerBackend() = default;
    struct Loaded {
        std::vector<unsigned char> pcm;  // device format; the chunk points into it
        Mix_Chunk* chunk = nullptr;
    };
    struct Voice {
        int channel = -1;
        ClipHandle clip = 0;
        Mix_Chunk* head = nullptr;  // the part after a start offset, owned; null when playing from 0
        bool loopAfterHead = false;
    };
    void Release(Voice& v);

    std::string driver_;
    bool fallback_ = false;
    int frameBytes_ = 4;
    int deviceRate_ = 44100;
    uint16_t deviceFormat_ = 0;
    int deviceChannels_ = 2;
    uint64_t next_ = 1;
    std::unordered_map<ClipHandle, Loaded> clips_;
    std::unordered_map<VoiceHandle, Voice> voices_;
    std::vector<VoiceHandle> channelVoice_;  // which voice owns each channel now
};

}  // namespace Engine
