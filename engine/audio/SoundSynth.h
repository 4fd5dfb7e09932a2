#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/SoundClip.h"

namespace Engine {

// Attack rises linearly to full; release falls linearly to silence at the end of the note.
struct SoundEnvelope {
    float attack = 0.005f;
    float release = 0.05f;
};

// Builds short mono effects and loops from tones and noise, so the game ships no audio files.
// Everything is deterministic: the same calls give the same samples. The calls are recorded and
// played out by Build, which first looks in the cache folder (when one is set) for a clip made
// by the very same calls, and stores what it makes there.
class SoundSynth {
public:
    enum class Wave { Sine, Square, Triangle, Saw };

    using Envelope = SoundEnvelope;

    explicit SoundSynth(float seconds, int sampleRate = 22050);

    // A tone whose pitch glides exponentially from startHz to endHz over the note.
    SoundSynth& Tone(Wave wave, float startHz, float endHz, float at, float duration, float amplitude,
                     Envelope env = {});
    // White noise through a one-pole low-pass (cutoff in Hz; 0 leaves it unfiltered).
    SoundSynth& Noise(float at, float duration, float amplitude, float cutoffHz = 0.0f, Envelope env = {},
                      uint32_t seed = 1);

    // Scales the mix so its peak reaches peak (0..1) and converts it to 16-bit samples.
    SoundClip Build(const std::string& name, float peak = 0.8f) const;
    // Identifies the clip Build(name, peak) makes: equal for equal calls, else different.
    uint64_t Key(const std::string& name, float peak) const;

    float seconds() const { return seconds_; }
    int sampleRate() const { return rate_; }

    // Where built clips are kept between runs; empty (the default) keeps none. Safe to read
    // from any thread; set it before building.
    static void CacheFolder(const std::filesystem::path& folder);
    static std::filesystem::path CacheFolder();

private:
    struct Op {
        bool noise;
        Wave wave;
        float startHz, endHz, at, duration, amplitude, cutoffHz;
        Envelope env;
        uint32_t seed;
    };
    float Gain(const Envelope& env, float t, float duration) const;
    size_t Index(float at, size_t size) const;
    void Render(const Op& op, std::vector<float>& mix) const;
    SoundClip Make(const std::string& name, float peak) const;

    float seconds_;
    int rate_;
    std::vector<Op> ops_;
};

}  // namespace Engine
