/*
 * Builds short mono clips from a list of tones and noises, with an optional cache on disk. Tone
 * and Noise only record an operation; Make renders them in order into one float buffer, scales the
 * sum to the wanted peak and turns it into 16-bit samples. Build wraps Make: with a cache folder
 * set, it hashes all the inputs into a key, tries the file of that key, and renders and writes it
 * only on a miss. The folder is shared by the whole process and guarded by a mutex.
 */
#include "engine/audio/SoundSynth.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <mutex>
#include <stdexcept>
#include <system_error>

namespace Engine {
namespace {
constexpr double kTwoPi = 6.283185307179586;
// Part of every key: raise it whenever Render or Make would give other samples for the same calls.
constexpr uint32_t kRenderVersion = 1;
constexpr char kMagic[8] = {'T', 'V', 'X', 'S', 'N', 'D', '0', '1'};

float Oscillate(SoundSynth::Wave w, double phase) {
    // Phase counts whole cycles, so callers can let it grow without wrapping it.
    double p = phase - std::floor(phase);  // 0..1
    switch (w) {
        case SoundSynth::Wave::Sine: return static_cast<float>(std::sin(kTwoPi * p));
        case SoundSynth::Wave::Square: return p < 0.5 ? 1.0f : -1.0f;
        // Rises from -1 at p = 0 to 1 at p = 0.5, then falls back.
        case SoundSynth::Wave::Triangle: return static_cast<float>(p < 0.5 ? 4 * p - 1 : 3 - 4 * p);
        case SoundSynth::Wave::Saw: return static_cast<float>(2 * p - 1);
    }
    return 0.0f;
}

// Folds bytes into the hash one at a time, so their order counts. Add takes a value's raw bytes,
// so it must not be given a struct with padding, whose unset bytes could change the key.
struct Hasher {
    uint64_t h = 1469598103934665603ull;
    void Bytes(const void* data, size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    }
    template <class T>
    void Add(const T& v) { Bytes(&v, sizeof v); }
};

std::mutex& CacheMutex() {
    static std::mutex m;
    return m;
}
std::filesystem::path& CachePath() {
    static std::filesystem::path p;
    return p;
}

struct Header {
    char magic[8];
    uint64_t key;
    int32_t rate, channels;
    uint64_t samples;
};

// A cached clip, or nothing when the file is missing, cut short or made for other calls.
bool ReadCached(const std::filesystem::path& file, uint64_t key, uint64_t expected, SoundClip& clip) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    Header h{};
    if (!in.read(reinterpret_cast<char*>(&h), sizeof h)) return false;
    // The count is checked before it sizes the vector, so a damaged header cannot cause a huge
    // allocation. The caller must have set clip.sampleRate, which is compared here.
    if (std::memcmp(h.magic, kMagic, sizeof kMagic) != 0 || h.key != key || h.rate != clip.sampleRate ||
        h.channels != 1 || h.samples != expected)
        return false;
    std::vector<int16_t> samples(h.samples);
    if (!in.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(h.samples * 2))) return false;
    // Bytes left over after the samples also make the file invalid.
    if (in.peek() != std::char_traits<char>::eof()) return false;
    clip.samples = std::move(samples);
    return true;
}

// Written aside and renamed into place, so a run killed half-way leaves no broken clip.
void WriteCached(const std::filesystem::path& file, uint64_t key, const SoundClip& clip) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    auto tmp = file;
    tmp += ".part";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return;
        Header h{};
        std::memcpy(h.magic, kMagic, sizeof kMagic);
        h.key = key;
        h.rate = clip.sampleRate;
        h.channels = clip.channels;
        h.samples = clip.samples.size();
        out.write(reinterpret_cast<const char*>(&h), sizeof h);
        out.write(reinterpret_cast<const char*>(clip.samples.data()),
                  static_cast<std::streamsize>(clip.samples.size() * 2));
        // The stream remembers a failed write, so this one test covers both writes and the flush.
        // Failures here are silent: the cache is only a shortcut, and Build still returns its
        // clip.
        if (!out.flush()) {
            out.close();
            std::filesystem::remove(tmp, ec);
            return;
        }
    }
    std::filesystem::rename(tmp, file, ec);
    if (ec) std::filesystem::remove(tmp, ec);
}

std::string FileName(const std::string& name, uint64_t key) {
    std::string safe;
    // The cast is needed because isalnum is undefined for negative char values. "a b" and "a/b"
    // both become "a_b"; the key in the file name tells them apart.
    for (char c : name) safe += (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-') ? c : '_';
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(key));
    return safe.substr(0, 64) + "-" + hex + ".pcm";
}
}  // namespace

SoundSynth::SoundSynth(float seconds, int sampleRate) : seconds_(seconds), rate_(sampleRate) {
    // The negated test also rejects NaN. The limits keep the mix buffer at or below 115.2 million
    // samples.
    if (!(seconds > 0) || seconds > 600 || sampleRate < 8000 || sampleRate > 192000)
        throw std::invalid_argument("SoundSynth: length must be in (0, 600] s and rate in [8000, 192000] Hz");
}

void SoundSynth::CacheFolder(const std::filesystem::path& folder) {
    std::lock_guard lock(CacheMutex());
    CachePath() = folder;
}

std::filesystem::path SoundSynth::CacheFolder() {
    std::lock_guard lock(CacheMutex());
    return CachePath();
}

size_t SoundSynth::Index(float at, size_t size) const {
    // Negative times and NaN map to the start and late ones to the end, so Render never leaves the
    // buffer.
    if (!(at > 0)) return 0;
    return std::min(size, static_cast<size_t>(at * static_cast<double>(rate_)));
}

// Linear ramps, the lower one winning where they overlap. With attack 0.1, release 0.2 and
// duration 1, the gain is 0.5 at t = 0.05 and again at t = 0.9.
float SoundSynth::Gain(const Envelope& env, float t, float duration) const {
    float g = 1.0f;
    if (env.attack > 0 && t < env.attack) g = t / env.attack;
    float left = duration - t;
    if (env.release > 0 && left < env.release) g = std::min(g, std::max(0.0f, left / env.release));
    return g;
}

SoundSynth& SoundSynth::Tone(Wave wave, float startHz, float endHz, float at, float duration, float amplitude,
                             Envelope env) {
    // Invalid tones are dropped silently and the chain goes on. Both frequencies must be positive
    // because Render divides by one and raises their ratio to a power.
    if (!(duration > 0) || !(startHz > 0) || !(endHz > 0)) return *this;
    ops_.push_back({false, wave, startHz, endHz, at, duration, amplitude, 0.0f, env, 0});
    return *this;
}

SoundSynth& SoundSynth::Noise(float at, float duration, float amplitude, float cutoffHz, Envelope env,
                              uint32_t seed) {
    if (!(duration > 0)) return *this;
    // Seed 0 is replaced because the shift-and-xor generator in Render would stay at 0 forever.
    ops_.push_back({true, Wave::Sine, 0.0f, 0.0f, at, duration, amplitude, cutoffHz, env, seed ? seed : 1u});
    return *this;
}

void SoundSynth::Render(const Op& op, std::vector<float>& mix) const {
    size_t i0 = Index(op.at, mix.size()), i1 = Index(op.at + op.duration, mix.size());
    if (!op.noise) {
        double phase = 0.0;
        double ratio = static_cast<double>(op.endHz) / op.startHz;
        for (size_t i = i0; i < i1; ++i) {
            float t = static_cast<float>(i - i0) / static_cast<float>(rate_);
            // The pitch glides by equal ratios in equal times: from 200 to 800 Hz it passes 400 Hz
            // halfway.
            double hz = ratio == 1.0 ? op.startHz : op.startHz * std::pow(ratio, t / op.duration);
            // Summing the phase step by step keeps the wave continuous while its frequency
            // changes.
            phase += hz / rate_;
            mix[i] += op.amplitude * Gain(op.env, t, op.duration) * Oscillate(op.wave, phase);
        }
        return;
    }
    uint32_t s = op.seed;
    // One-pole low-pass coefficient from the cutoff.
    float a = 1.0f;
    // For 1000 Hz at a rate of 22050 this gives about 0.248. Without a cutoff a stays 1 and the
    // noise passes unfiltered.
    if (op.cutoffHz > 0) a = 1.0f - std::exp(-static_cast<float>(kTwoPi) * op.cutoffHz / static_cast<float>(rate_));
    float y = 0.0f;
    for (size_t i = i0; i < i1; ++i) {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        float white = static_cast<float>(s) / 2147483648.0f - 1.0f;
        y += a * (white - y);
        float t = static_cast<float>(i - i0) / static_cast<float>(rate_);
        mix[i] += op.amplitude * Gain(op.env, t, op.duration) * y;
    }
}

uint64_t SoundSynth::Key(const std::string& name, float peak) const {
    Hasher h;
    h.Add(kRenderVersion);
    // The length goes in first, so that the end of the name cannot be confused with the fields
    // after it.
    h.Add(name.size());
    h.Bytes(name.data(), name.size());
    h.Add(peak);
    h.Add(seconds_);
    h.Add(rate_);
    // Fields are added one by one to leave out padding in Op. A new field that affects the sound
    // must be added here too, or old cache files would still match.
    for (const Op& op : ops_) {
        h.Add(op.noise);
        h.Add(op.wave);
        for (float f : {op.startHz, op.endHz, op.at, op.duration, op.amplitude, op.cutoffHz, op.env.attack,
                        op.env.release})
            h.Add(f);
        h.Add(op.seed);
    }
    return h.h;
}

SoundClip SoundSynth::Make(const std::string& name, float peak) const {
    std::vector<float> mix(static_cast<size_t>(std::ceil(seconds_ * static_cast<double>(rate_))), 0.0f);
    for (const Op& op : ops_) Render(op, mix);
    SoundClip clip;
    clip.name = name;
    clip.sampleRate = rate_;
    clip.channels = 1;
    float top = 0.0f;
    for (float v : mix) top = std::max(top, std::fabs(v));
    // Loud and quiet mixes alike are brought to the peak, so amplitudes only matter relative to
    // each other. A top of 2.5 with peak 0.8 gives 0.32; a silent mix gives 0 instead of a
    // division by zero.
    float scale = top > 0 ? std::clamp(peak, 0.0f, 1.0f) / top : 0.0f;
    clip.samples.resize(mix.size());
    for (size_t i = 0; i < mix.size(); ++i)
        clip.samples[i] = static_cast<int16_t>(std::lround(std::clamp(mix[i] * scale, -1.0f, 1.0f) * 32767.0f));
    return clip;
}

SoundClip SoundSynth::Build(const std::string& name, float peak) const {
    std::filesystem::path folder = CacheFolder();
    if (folder.empty()) return Make(name, peak);
    uint64_t key = Key(name, peak);
    std::filesystem::path file = folder / FileName(name, key);
    SoundClip cached;
    cached.name = name;
    cached.sampleRate = rate_;
    // Must be the same formula as the buffer size in Make, or no cached file would ever be
    // accepted.
    auto expected = static_cast<uint64_t>(std::ceil(seconds_ * static_cast<double>(rate_)));
    if (ReadCached(file, key, expected, cached)) return cached;
    SoundClip clip = Make(name, peak);
    WriteCached(file, key, clip);
    return clip;
}

}  // namespace Engine
