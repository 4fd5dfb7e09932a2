/*
 * Holds one clip's samples with their format and derives its frame count and its length in
 * seconds, both 0 when the value divided by is not positive.
 */
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

// Decoded sound: signed 16-bit PCM, channels interleaved.
struct SoundClip {
    std::string name;
    int sampleRate = 22050;
    int channels = 1;
    std::vector<int16_t> samples;

    size_t frames() const {
        return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0;
    }
    double length() const {
        return sampleRate > 0 ? static_cast<double>(frames()) / sampleRate : 0.0;
    }
};

}  // namespace Engine
