#include "engine/render/SoftwareBlend.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Engine::SoftwareBlend {

namespace {
// x / 255 for x up to 255 * 255, without a division.
inline uint16_t Div255(uint16_t x) { return static_cast<uint16_t>((x + 1u + (x >> 8)) >> 8); }
}  // namespace

void FillRow(uint8_t* row, int pixels, const uint8_t add[4], unsigned alpha) {
    const auto inverse = static_cast<uint16_t>(255u - (alpha > 255u ? 255u : alpha));
    // Whole blocks of 16 pixels against a repeated pattern of the four added bytes, so the
    // compiler can run the block in vector registers; the rest byte by byte.
    constexpr int kBlock = 64;
    uint8_t pattern[kBlock];
    for (int k = 0; k < kBlock; ++k) pattern[k] = add[k & 3];
    const int n = pixels * 4;
    int i = 0;
    for (; i + kBlock <= n; i += kBlock)
        for (int k = 0; k < kBlock; ++k)
            row[i + k] = static_cast<uint8_t>(Div255(static_cast<uint16_t>(inverse * row[i + k])) + pattern[k]);
    for (; i < n; ++i)
        row[i] = static_cast<uint8_t>(Div255(static_cast<uint16_t>(inverse * row[i])) + add[i & 3]);
}

namespace {
inline uint32_t BlendPixel(uint32_t d, uint32_t s) {
    const uint32_t a = s >> 24;
    if (a == 0) return d;
    if (a == 255) return s;
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const uint32_t sc = (s >> shift) & 0xffu, dc = (d >> shift) & 0xffu;
        const uint32_t m = shift == 24 ? 255u : a;
        const uint32_t v = ((sc * m) >> 8) + ((dc * (255u - a)) >> 8);
        out |= (v > 255u ? 255u : v) << shift;
    }
    return out;
}
}  // namespace

void BlendRow(uint8_t* dst, const uint8_t* src, int pixels) {
    int i = 0;
#if defined(__SSE2__) && (defined(__x86_64__) || defined(__i386__))
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xff000000u));
    const __m128i alphaLane = _mm_set_epi16(0xff, 0, 0, 0, 0xff, 0, 0, 0);
    const __m128i ff = _mm_set1_epi16(0xff);
    for (; i + 4 <= pixels; i += 4) {
        __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i * 4));
        __m128i a = _mm_and_si128(s, alphaMask);
        __m128i none = _mm_cmpeq_epi32(a, zero);
        if (_mm_movemask_epi8(none) == 0xffff) continue;  // four clear pixels
        __m128i full = _mm_cmpeq_epi32(a, alphaMask);
        if (_mm_movemask_epi8(full) == 0xffff) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i * 4), s);
            continue;
        }
        __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i * 4));
        __m128i sl = _mm_unpacklo_epi8(s, zero), sh = _mm_unpackhi_epi8(s, zero);
        __m128i dl = _mm_unpacklo_epi8(d, zero), dh = _mm_unpackhi_epi8(d, zero);
        __m128i al = _mm_shufflehi_epi16(_mm_shufflelo_epi16(sl, 0xff), 0xff);
        __m128i ah = _mm_shufflehi_epi16(_mm_shufflelo_epi16(sh, 0xff), 0xff);
        __m128i rl = _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(sl, _mm_or_si128(al, alphaLane)), 8),
                                   _mm_srli_epi16(_mm_mullo_epi16(dl, _mm_xor_si128(al, ff)), 8));
        __m128i rh = _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(sh, _mm_or_si128(ah, alphaLane)), 8),
                                   _mm_srli_epi16(_mm_mullo_epi16(dh, _mm_xor_si128(ah, ff)), 8));
        __m128i out = _mm_packus_epi16(rl, rh);
        out = _mm_or_si128(_mm_and_si128(full, s), _mm_andnot_si128(full, out));
        out = _mm_or_si128(_mm_and_si128(none, d), _mm_andnot_si128(none, out));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i * 4), out);
    }
#endif
    for (; i < pixels; ++i) {
        uint32_t d = 0, s = 0;
        std::memcpy(&d, dst + i * 4, 4);
        std::memcpy(&s, src + i * 4, 4);
        d = BlendPixel(d, s);
        std::memcpy(dst + i * 4, &d, 4);
    }
}

}  // namespace Engine::SoftwareBlend
