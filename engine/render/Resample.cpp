/*
 * Resizes pictures in two passes, across and then down, so an output pixel costs two short lists
 * of taps rather than a whole block. MakeKernel works out once per axis which source positions
 * feed each output position; Resample then filters the source rows to the new width and mixes them
 * into output rows. Point mode skips both passes and picks single pixels.
 */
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

// For each output position along one axis, the source positions and weights that make it, laid
// out flat: the taps of output i are [first[i], first[i + 1]).
struct Kernel {
    std::vector<Tap> taps;
    std::vector<size_t> first;
};

// Both sizes must be positive. The weights of one output sum to 1, so flat areas keep their value.
// From 4 to 2, support is 2 and output 0 is centred at 0.5: positions -1 to 2 weigh 0.25, 0.75,
// 0.75, 0.25, then are divided by their sum, 2. Position -1 is clamped to pixel 0, so the border
// pixel counts twice.
Kernel MakeKernel(int srcSize, int dstSize) {
    Kernel k;
    k.first.reserve(static_cast<size_t>(dstSize) + 1);
    float scale = static_cast<float>(dstSize) / static_cast<float>(srcSize);
    float support = scale < 1.0f ? 1.0f / scale : 1.0f;
    for (int i = 0; i < dstSize; ++i) {
        const size_t begin = k.taps.size();
        k.first.push_back(begin);
        float centre = (static_cast<float>(i) + 0.5f) / scale - 0.5f;
        int lo = static_cast<int>(std::floor(centre - support)), hi = static_cast<int>(std::ceil(centre + support));
        float sum = 0;
        for (int s = lo; s <= hi; ++s) {
            float w = 1.0f - std::fabs(static_cast<float>(s) - centre) / support;
            if (w <= 0) continue;
            k.taps.push_back({std::clamp(s, 0, srcSize - 1), w});
            sum += w;
        }
        if (k.taps.size() == begin)
            k.taps.push_back({std::clamp(static_cast<int>(std::lround(centre)), 0, srcSize - 1), 1.0f});
        else
            for (size_t t = begin; t < k.taps.size(); ++t) k.taps[t].weight /= sum;
    }
    // The closing entry lets the last output read first[i + 1] like the others.
    k.first.push_back(k.taps.size());
    return k;
}

// Clamping comes before the half is added, so 255 becomes 255.5 and truncates to 255.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f); }

}  // namespace

Image Resample(const Image& src, int width, int height, bool point) {
    Image out(width, height);
    if (out.empty() || src.empty()) return out;
    const size_t sw = static_cast<size_t>(src.width()), sh = static_cast<size_t>(src.height());
    const size_t w = static_cast<size_t>(width), h = static_cast<size_t>(height);
    Color32* dst = out.pixels().data();
    if (point) {
        for (size_t y = 0; y < h; ++y) {
            // Dividing before multiplying by sw lands on a row start: with 3 rows of 5 shrunk to
            // 2, y = 1 gives row 1, offset 5.
            const Color32* row = &src.pixels()[y * sh / h * sw];
            for (size_t x = 0; x < w; ++x) dst[y * w + x] = row[x * sw / w];
        }
        return out;
    }
    // Called while a frame is drawn (first use of a scaled sprite), so whole rows at a time:
    // premultiplied float rows, the horizontal taps per pixel, the vertical taps per row.
    const Kernel kx = MakeKernel(src.width(), width), ky = MakeKernel(src.height(), height);
    std::vector<float> pre(sw * 4), mid(w * sh * 4), acc(w * 4);
    for (size_t y = 0; y < sh; ++y) {
        const Color32* row = &src.pixels()[y * sw];
        for (size_t x = 0; x < sw; ++x) {
            float a = row[x].a;
            pre[x * 4 + 0] = row[x].r * a;
            pre[x * 4 + 1] = row[x].g * a;
            pre[x * 4 + 2] = row[x].b * a;
            pre[x * 4 + 3] = a;
        }
        float* m = &mid[y * w * 4];
        for (size_t x = 0; x < w; ++x) {
            float r = 0, g = 0, b = 0, a = 0;
            for (size_t i = kx.first[x]; i < kx.first[x + 1]; ++i) {
                const Tap& t = kx.taps[i];
                const float* p = &pre[static_cast<size_t>(t.index) * 4];
                r += p[0] * t.weight;
                g += p[1] * t.weight;
                b += p[2] * t.weight;
                a += p[3] * t.weight;
            }
            m[x * 4 + 0] = r, m[x * 4 + 1] = g, m[x * 4 + 2] = b, m[x * 4 + 3] = a;
        }
    }
    for (size_t y = 0; y < h; ++y) {
        std::fill(acc.begin(), acc.end(), 0.0f);
        for (size_t i = ky.first[y]; i < ky.first[y + 1]; ++i) {
            const Tap& t = ky.taps[i];
            const float* m = &mid[static_cast<size_t>(t.index) * w * 4];
            for (size_t j = 0; j < w * 4; ++j) acc[j] += m[j] * t.weight;
        }
        Color32* o = &dst[y * w];
        for (size_t x = 0; x < w; ++x) {
            const float* c = &acc[x * 4];
            // Zero alpha cannot be divided by. Otherwise, half opaque red and half transparent
            // gives red 32512.5 over alpha 127.5: red stays 255 and alpha rounds to 128.
            if (c[3] <= 0.0f) {
                o[x] = Color32(0, 0, 0, 0);
                continue;
            }
            const float inv = 1.0f / c[3];
            o[x] = Color32(ToByte(c[0] * inv), ToByte(c[1] * inv), ToByte(c[2] * inv), ToByte(c[3]));
        }
    }
    return out;
}

}  // namespace Engine
