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
//
// The mixer runs in exactly the format asked for, and SDL converts the mixed stream to what the
// hardware plays. By default that is the synthesiser's own format (22050 Hz mono, 16-bit), so
// clips are played from their samples as made, shared with the caller (LoadShared) and never
// widened to the hardware's rate and channels in memory; only a clip in another format is
// converted on load.
class MixerBackend : public AudioBackend {
public:
    struct Options {
        int frequency = 22050;
        int channels = 1;
        int chunkSize = 512;  // frames: about 23 ms at 22050 Hz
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
    // The format the mixer runs in (and clips are held in).
    int frequency() const { return deviceRate_; }
    int channels() const { return deviceChannels_; }
    // The SDL audio driver in use ("alsa", "pulseaudio", "dummy", ...).
    const std::string& driverName() const { return driver_; }
    bool usedFallback() const { return fallback_; }

    ClipHandle Load(const SoundClip& clip) override;
    ClipHandle LoadShared(std::shared_ptr<const SoundClip> clip) override;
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
        // The samples in the mixer's format: a converted copy, or the caller's clip when it is
        // in that format already. The chunk points into them.
        std::vector<unsigned char> converted;
        std::shared_ptr<const SoundClip> shared;
        const unsigned char* pcm = nullptr;
        size_t bytes = 0;
        Mix_Chunk* chunk = nullptr;
    };
    ClipHandle Keep(Loaded l, const std::string& name);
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
