#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace Engine {

// The real mixer: our own voices mixed on SDL's audio thread into an SDL audio device. (SDL2_mixer
// would do the same for raw samples, but maps the decoders of a dozen formats and a synthesiser
// with their libraries, about 3.5 MB resident, for clips that are samples already.) Music plays
// as a looping voice too, so an old music can fade out while the new one starts.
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

    // Opens the audio device. SDL never falls back by itself when no device can be opened, so a
    // failed open is retried once on SDL's dummy driver. Throws AudioError when even that fails,
    // or when a mixer is already open.
    static std::unique_ptr<MixerBackend> Open();
    static std::unique_ptr<MixerBackend> Open(const Options& options);
    ~MixerBackend() override;
    MixerBackend(const MixerBackend&) = delete;
    MixerBackend& operator=(const MixerBackend&) = delete;

    std::string name() const override { return "mixer"; }
    // The format the mixer runs in (and clips are held in).
    int frequency() const { return rate_; }
    int channels() const { return channels_; }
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

    // Sees each block of mixed samples (the mixer's format) on the audio thread; for tests.
    using Tap = std::function<void(const int16_t* samples, size_t count)>;
    void SetTap(Tap tap);

private:
    MixerBackend() = default;
    struct Loaded {
        // The samples in the mixer's format: a converted copy, or the caller's clip when it is
        // in that format already.
        std::vector<unsigned char> converted;
        std::shared_ptr<const SoundClip> shared;
        const unsigned char* pcm = nullptr;
        size_t bytes = 0;
    };
    ClipHandle Keep(Loaded l);
    // What the audio thread reads: guarded by the device lock.
    struct Voice {
        VoiceHandle handle = 0;  // 0: free
        ClipHandle clip = 0;
        const unsigned char* pcm = nullptr;
        size_t bytes = 0, at = 0;
        bool loop = false, paused = false, ended = false;
        int volume = 0;  // 0..128, SDL's mixing scale
    };
    static void Mix(void* self, uint8_t* stream, int len);
    Voice* Find(VoiceHandle voice);
    const Voice* Find(VoiceHandle voice) const;

    uint32_t device_ = 0;
    std::string driver_;
    bool fallback_ = false;
    size_t frameBytes_ = 2;
    int rate_ = 22050;
    int channels_ = 1;
    uint64_t next_ = 1;
    std::unordered_map<ClipHandle, Loaded> clips_;
    std::vector<Voice> voices_;
    Tap tap_;
};

}  // namespace Engine
