#pragma once
#include <cstdint>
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
// Everything is deterministic: the same calls give the same samples.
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

    float seconds() const { return seconds_; }
    int sampleRate() const { return rate_; }

private:
    float Gain(const Envelope& env, float t, float duration) const;
    size_t Index(float at) const;

    float seconds_;
    int rate_;
    std::vector<float> mix_;
};

}  // namespace Engine
