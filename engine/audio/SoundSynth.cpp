#include "engine/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Engine {
namespace {
constexpr double kTwoPi = 6.283185307179586;

float Oscillate(SoundSynth::Wave w, double phase) {
    double p = phase - std::floor(phase);  // 0..1
    switch (w) {
        case SoundSynth::Wave::Sine: return static_cast<float>(std::sin(kTwoPi * p));
        case SoundSynth::Wave::Square: return p < 0.5 ? 1.0f : -1.0f;
        case SoundSynth::Wave::Triangle: return static_cast<float>(p < 0.5 ? 4 * p - 1 : 3 - 4 * p);
        case SoundSynth::Wave::Saw: return static_cast<float>(2 * p - 1);
    }
    return 0.0f;
}
}  // namespace

SoundSynth::SoundSynth(float seconds, int sampleRate) : seconds_(seconds), rate_(sampleRate) {
    if (!(seconds > 0) || seconds > 600 || sampleRate < 8000 || sampleRate > 192000)
        throw std::invalid_argument("SoundSynth: length must be in (0, 600] s and rate in [8000, 192000] Hz");
    mix_.assign(static_cast<size_t>(std::ceil(seconds * static_cast<double>(sampleRate))), 0.0f);
}

size_t SoundSynth::Index(float at) const {
    if (!(at > 0)) return 0;
    return std::min(mix_.size(), static_cast<size_t>(at * static_cast<double>(rate_)));
}

float SoundSynth::Gain(const Envelope& env, float t, float duration) const {
    float g = 1.0f;
    if (env.attack > 0 && t < env.attack) g = t / env.attack;
    float left = duration - t;
    if (env.release > 0 && left < env.release) g = std::min(g, std::max(0.0f, left / env.release));
    return g;
}

SoundSynth& SoundSynth::Tone(Wave wave, float startHz, float endHz, float at, float duration, float amplitude,
                             Envelope env) {
    if (!(duration > 0) || !(startHz > 0) || !(endHz > 0)) return *this;
    size_t i0 = Index(at), i1 = Index(at + duration);
    double phase = 0.0;
    double ratio = static_cast<double>(endHz) / startHz;
    for (size_t i = i0; i < i1; ++i) {
        float t = static_cast<float>(i - i0) / static_cast<float>(rate_);
        double hz = ratio == 1.0 ? startHz : startHz * std::pow(ratio, t / duration);
        phase += hz / rate_;
        mix_[i] += amplitude * Gain(env, t, duration) * Oscillate(wave, phase);
    }
    return *this;
}

SoundSynth& SoundSynth::Noise(float at, float duration, float amplitude, float cutoffHz, Envelope env,
                              uint32_t seed) {
    if (!(duration > 0)) return *this;
    size_t i0 = Index(at), i1 = Index(at + duration);
    uint32_t s = seed ? seed : 1u;
    // One-pole low-pass coefficient from the cutoff.
    float a = 1.0f;
    if (cutoffHz > 0) a = 1.0f - std::exp(-static_cast<float>(kTwoPi) * cutoffHz / static_cast<float>(rate_));
    float y = 0.0f;
    for (size_t i = i0; i < i1; ++i) {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        float white = static_cast<float>(s) / 2147483648.0f - 1.0f;
        y += a * (white - y);
        float t = static_cast<float>(i - i0) / static_cast<float>(rate_);
        mix_[i] += amplitude * Gain(env, t, duration) * y;
    }
    return *this;
}

SoundClip SoundSynth::Build(const std::string& name, float peak) const {
    SoundClip clip;
    clip.name = name;
    clip.sampleRate = rate_;
    clip.channels = 1;
    float top = 0.0f;
    for (float v : mix_) top = std::max(top, std::fabs(v));
    float scale = top > 0 ? std::clamp(peak, 0.0f, 1.0f) / top : 0.0f;
    clip.samples.resize(mix_.size());
    for (size_t i = 0; i < mix_.size(); ++i)
        clip.samples[i] = static_cast<int16_t>(std::lround(std::clamp(mix_[i] * scale, -1.0f, 1.0f) * 32767.0f));
    return clip;
}

}  // namespace Engine
