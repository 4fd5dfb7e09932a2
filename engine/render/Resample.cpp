#include "engine/render/Resample.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Engine {

namespace {

struct Tap {
    int index;
    float weight;
};

// For each output position along one axis, the source positions and weights that make it.
std::vector<std::vector<Tap>> Kernel(int srcSize, int dstSize) {
    std::vector<std::vector<Tap>> out(static_cast<size_t>(dstSize));
    float scale = static_cast<float>(dstSize) / static_cast<float>(srcSize);
    float support = scale < 1.0f ? 1.0f / scale : 1.0f;
    for (int i = 0; i < dstSize; ++i) {
        float centre = (static_cast<float>(i) + 0.5f) / scale - 0.5f;
        int lo = static_cast<int>(std::floor(centre - support)), hi = static_cast<int>(std::ceil(centre + support));
        float sum = 0;
        auto& taps = out[static_cast<size_t>(i)];
        for (int s = lo; s <= hi; ++s) {
            float w = 1.0f - std::fabs(static_cast<float>(s) - centre) / support;
            if (w <= 0) continue;
            taps.push_back({std::clamp(s, 0, srcSize - 1), w});
            sum += w;
        }
        if (taps.empty()) taps.push_back({std::clamp(static_cast<int>(std::lround(centre)), 0, srcSize - 1), 1.0f});
        else
            for (auto& t : taps) t.weight /= sum;
    }
    return out;
}

}  // namespace

Image Resample(const Image& src, int width, int height, bool point) {
    Image out(width, height);
    if (out.empty() || src.empty()) return out;
    if (point) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                out.SetPixel(x, y, src.GetPixel(x * src.width() / width, y * src.height() / height));
        return out;
    }
    auto kx = Kernel(src.width(), width), ky = Kernel(src.height(), height);
    // Horizontal pass into premultiplied floats, then the vertical pass.
    std::vector<float> mid(static_cast<size_t>(width) * static_cast<size_t>(src.height()) * 4);
    for (int y = 0; y < src.height(); ++y) {
        const Color32* row = &src.pixels()[static_cast<size_t>(y) * static_cast<size_t>(src.width())];
        for (int x = 0; x < width; ++x) {
            float r = 0, g = 0, b = 0, a = 0;
            for (auto& t : kx[static_cast<size_t>(x)]) {
                const Color32& p = row[t.index];
                float wa = t.weight * p.a;
                r += p.r * wa;
                g += p.g * wa;
                b += p.b * wa;
                a += wa;
            }
            float* m = &mid[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
            m[0] = r, m[1] = g, m[2] = b, m[3] = a;
        }
    }
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            float r = 0, g = 0, b = 0, a = 0;
            for (auto& t : ky[static_cast<size_t>(y)]) {
                const float* m = &mid[(static_cast<size_t>(t.index) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
                r += m[0] * t.weight;
                g += m[1] * t.weight;
                b += m[2] * t.weight;
                a += m[3] * t.weight;
            }
            auto byte = [](float v) { return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L)); };
            if (a <= 0.0f) {
                out.SetPixel(x, y, Color32(0, 0, 0, 0));
                continue;
            }
            out.SetPixel(x, y, Color32(byte(r / a), byte(g / a), byte(b / a), byte(a)));
        }
    }
    return out;
}

}  // namespace Engine
