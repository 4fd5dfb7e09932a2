/*
 * Blends, fills and copies rows of 32-bit pixels. The fill and the untinted blend pass a row down
 * a chain: the widest vector loop the processor supports takes whole blocks, a narrower one
 * continues where it stopped, and the plain loop finishes the remaining pixels. A row may
 * therefore cross all three, so they must round alike or the joins would show. The tinted blend
 * runs pixel by pixel with its own rounding. Pixels are read and written through memcpy or
 * unaligned loads and stores, so rows need no particular alignment.
 */
#include "engine/render/SoftwareBlend.h"

#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define TAVIX_BLEND_X86 1
#endif

namespace Engine::SoftwareBlend {

namespace {

// x / 255 for x up to 255 * 255, without a division.
inline uint16_t Div255(uint16_t x) { return static_cast<uint16_t>((x + 1u + (x >> 8)) >> 8); }

// Here from and pixels count pixels while i counts bytes; starting at a multiple of 4 lets i & 3
// pick the channel. The sum fits a byte as long as add was premultiplied by the same alpha: at
// alpha 128 a byte of 255 keeps 127, and add is at most 128. A larger add would wrap, not
// saturate.
void FillPlain(uint8_t* row, int from, int pixels, const uint8_t add[4], unsigned inverse) {
    for (int i = from * 4; i < pixels * 4; ++i)
        row[i] = static_cast<uint8_t>(Div255(static_cast<uint16_t>(inverse * row[i])) + add[i & 3]);
}

inline uint32_t BlendPixel(uint32_t d, uint32_t s) {
    const uint32_t a = s >> 24;
    // The two early returns affect the result as well as the speed: the formula below shifts by 8
    // instead of dividing by 255, so even at full weight 255 would come out as 254.
    if (a == 0) return d;
    if (a == 255) return s;
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const uint32_t sc = (s >> shift) & 0xffu, dc = (d >> shift) & 0xffu;
        const uint32_t m = shift == 24 ? 255u : a;
        // Both products are shifted before they are added, as the vector loops do; adding first
        // could round differently. For alpha, 128 over 255 gives 127 + 126 = 253.
        const uint32_t v = ((sc * m) >> 8) + ((dc * (255u - a)) >> 8);
        out |= (v > 255u ? 255u : v) << shift;
    }
    return out;
}

void BlendPlain(uint8_t* dst, const uint8_t* src, int from, int pixels) {
    for (int i = from; i < pixels; ++i) {
        uint32_t d = 0, s = 0;
        std::memcpy(&d, dst + i * 4, 4);
        std::memcpy(&s, src + i * 4, 4);
        d = BlendPixel(d, s);
        std::memcpy(dst + i * 4, &d, 4);
    }
}

#if TAVIX_BLEND_X86
// The vector loops take whole blocks of pixels and return how many they did; the plain loops
// finish the row. Channels are widened to 16 bits shifted up by 8, so that the high half of a
// product with a byte value is the product shifted down by 8, as the plain blend rounds it.

int FillSse2(uint8_t* row, int pixels, const uint8_t add[4], unsigned inverse) {
    uint32_t pattern = 0;
    // Copying the bytes in memory order lines the pattern up with add[i & 3] in the plain loop.
    std::memcpy(&pattern, add, 4);
    const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(1);
    const __m128i inv = _mm_set1_epi16(static_cast<short>(inverse));
    const __m128i pat = _mm_set1_epi32(static_cast<int>(pattern));
    int i = 0;
    for (; i + 4 <= pixels; i += 4) {
        auto* p = reinterpret_cast<__m128i*>(row + i * 4);
        const __m128i v = _mm_loadu_si128(p);
        // The bytes go into the low halves here, unlike in the blend loops. The largest product,
        // 255 * 255 = 65025, fits 16 unsigned bits, and so does the rounding sum 65025 + 1 + 254 =
        // 65280, which shifts down to 255.
        __m128i lo = _mm_mullo_epi16(_mm_unpacklo_epi8(v, zero), inv);
        __m128i hi = _mm_mullo_epi16(_mm_unpackhi_epi8(v, zero), inv);
        lo = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(lo, one), _mm_srli_epi16(lo, 8)), 8);
        hi = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(hi, one), _mm_srli_epi16(hi, 8)), 8);
        _mm_storeu_si128(p, _mm_add_epi8(_mm_packus_epi16(lo, hi), pat));
    }
    return i;
}

int BlendSse2(uint8_t* dst, const uint8_t* src, int pixels) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xff000000u));
    // Or-ing this into the spread alpha makes the weight 255 in the alpha channel, as m does in
    // BlendPixel. The arguments run from the highest lane down.
    const __m128i alphaLane = _mm_set_epi16(0xff, 0, 0, 0, 0xff, 0, 0, 0);
    const __m128i ff = _mm_set1_epi16(0xff);
    int i = 0;
    for (; i + 4 <= pixels; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i * 4));
        const __m128i a = _mm_and_si128(s, alphaMask);
        const __m128i none = _mm_cmpeq_epi32(a, zero);
        if (_mm_movemask_epi8(none) == 0xffff) continue;  // four clear pixels
        const __m128i full = _mm_cmpeq_epi32(a, alphaMask);
        auto* d = reinterpret_cast<__m128i*>(dst + i * 4);
        if (_mm_movemask_epi8(full) == 0xffff) {
            _mm_storeu_si128(d, s);
            continue;
        }
        const __m128i dv = _mm_loadu_si128(d);
        // With zero as the first operand the byte lands in the high half: 200 becomes 51200, and
        // the high half of 51200 * 128 is 100, the same as 200 * 128 >> 8.
        const __m128i sl = _mm_unpacklo_epi8(zero, s), sh = _mm_unpackhi_epi8(zero, s);
        const __m128i dl = _mm_unpacklo_epi8(zero, dv), dh = _mm_unpackhi_epi8(zero, dv);
        // Selector 0xff repeats the fourth word, the alpha, over its pixel's four channels; the
        // shift brings it back to 0..255, where xor with 0xff gives 255 - alpha.
        const __m128i al = _mm_srli_epi16(_mm_shufflehi_epi16(_mm_shufflelo_epi16(sl, 0xff), 0xff), 8);
        const __m128i ah = _mm_srli_epi16(_mm_shufflehi_epi16(_mm_shufflelo_epi16(sh, 0xff), 0xff), 8);
        const __m128i rl = _mm_add_epi16(_mm_mulhi_epu16(sl, _mm_or_si128(al, alphaLane)),
                                         _mm_mulhi_epu16(dl, _mm_xor_si128(al, ff)));
        const __m128i rh = _mm_add_epi16(_mm_mulhi_epu16(sh, _mm_or_si128(ah, alphaLane)),
                                         _mm_mulhi_epu16(dh, _mm_xor_si128(ah, ff)));
        __m128i out = _mm_packus_epi16(rl, rh);
        // In a mixed block, opaque pixels take the source and clear ones keep the destination,
        // matching BlendPixel's early returns.
        out = _mm_or_si128(_mm_and_si128(full, s), _mm_andnot_si128(full, out));
        out = _mm_or_si128(_mm_and_si128(none, dv), _mm_andnot_si128(none, out));
        _mm_storeu_si128(d, out);
    }
    return i;
}

// The target attribute allows AVX2 instructions in this function alone, so it must be called only
// after Supported has confirmed them. Unpack and pack both work within 128-bit lanes, so the
// pixels come back in their original order without a permute.
[[gnu::target("avx2")]] int FillAvx2(uint8_t* row, int pixels, const uint8_t add[4], unsigned inverse) {
    uint32_t pattern = 0;
    std::memcpy(&pattern, add, 4);
    const __m256i zero = _mm256_setzero_si256(), one = _mm256_set1_epi16(1);
    const __m256i inv = _mm256_set1_epi16(static_cast<short>(inverse));
    const __m256i pat = _mm256_set1_epi32(static_cast<int>(pattern));
    int i = 0;
    for (; i + 8 <= pixels; i += 8) {
        auto* p = reinterpret_cast<__m256i*>(row + i * 4);
        const __m256i v = _mm256_loadu_si256(p);
        __m256i lo = _mm256_mullo_epi16(_mm256_unpacklo_epi8(v, zero), inv);
        __m256i hi = _mm256_mullo_epi16(_mm256_unpackhi_epi8(v, zero), inv);
        lo = _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(lo, one), _mm256_srli_epi16(lo, 8)), 8);
        hi = _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(hi, one), _mm256_srli_epi16(hi, 8)), 8);
        _mm256_storeu_si256(p, _mm256_add_epi8(_mm256_packus_epi16(lo, hi), pat));
    }
    return i;
}

[[gnu::target("avx2")]] int BlendAvx2(uint8_t* dst, const uint8_t* src, int pixels) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i alphaMask = _mm256_set1_epi32(static_cast<int>(0xff000000u));
    const __m256i alphaLane = _mm256_set1_epi64x(0x00ff000000000000ll);
    const __m256i ff = _mm256_set1_epi16(0xff);
    // Each pixel's alpha spread over the 16-bit channels of that pixel, for the low and the high
    // two pixels of each 128-bit lane (as the unpacks take them).
    const __m256i alphaLow = _mm256_setr_epi8(3, -1, 3, -1, 3, -1, 3, -1, 7, -1, 7, -1, 7, -1, 7, -1,  //
                                              3, -1, 3, -1, 3, -1, 3, -1, 7, -1, 7, -1, 7, -1, 7, -1);
    // An index of -1 makes the shuffle write zero, leaving alpha as a 16-bit value of 0..255
    // without a shift.
    const __m256i alphaHigh = _mm256_setr_epi8(11, -1, 11, -1, 11, -1, 11, -1, 15, -1, 15, -1, 15, -1, 15, -1,  //
                                               11, -1, 11, -1, 11, -1, 11, -1, 15, -1, 15, -1, 15, -1, 15, -1);
    int i = 0;
    for (; i + 8 <= pixels; i += 8) {
        const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i * 4));
        const __m256i a = _mm256_and_si256(s, alphaMask);
        const __m256i none = _mm256_cmpeq_epi32(a, zero);
        if (_mm256_movemask_epi8(none) == -1) continue;  // eight clear pixels
        const __m256i full = _mm256_cmpeq_epi32(a, alphaMask);
        auto* d = reinterpret_cast<__m256i*>(dst + i * 4);
        if (_mm256_movemask_epi8(full) == -1) {
            _mm256_storeu_si256(d, s);
            continue;
        }
        const __m256i dv = _mm256_loadu_si256(d);
        const __m256i al = _mm256_shuffle_epi8(s, alphaLow), ah = _mm256_shuffle_epi8(s, alphaHigh);
        const __m256i rl =
            _mm256_add_epi16(_mm256_mulhi_epu16(_mm256_unpacklo_epi8(zero, s), _mm256_or_si256(al, alphaLane)),
                             _mm256_mulhi_epu16(_mm256_unpacklo_epi8(zero, dv), _mm256_xor_si256(al, ff)));
        const __m256i rh =
            _mm256_add_epi16(_mm256_mulhi_epu16(_mm256_unpackhi_epi8(zero, s), _mm256_or_si256(ah, alphaLane)),
                             _mm256_mulhi_epu16(_mm256_unpackhi_epi8(zero, dv), _mm256_xor_si256(ah, ff)));
        __m256i out = _mm256_packus_epi16(rl, rh);
        // The masks are all ones or all zeros across a pixel, so the bytewise choice never splits
        // one.
        out = _mm256_blendv_epi8(out, s, full);
        out = _mm256_blendv_epi8(out, dv, none);
        _mm256_storeu_si256(d, out);
    }
    return i;
}
#endif

Isa Best() {
    // A function-local static, so the processor is queried once, on the first call.
    static const Isa best = Supported(Isa::Avx2) ? Isa::Avx2 : Supported(Isa::Sse2) ? Isa::Sse2 : Isa::Plain;
    return best;
}

// Clamping first keeps the subtraction from wrapping: an alpha of 300 gives 0.
unsigned Inverse(unsigned alpha) { return 255u - (alpha > 255u ? 255u : alpha); }

}  // namespace

bool Supported(Isa isa) {
    switch (isa) {
        case Isa::Plain: return true;
#if TAVIX_BLEND_X86
        case Isa::Sse2: return __builtin_cpu_supports("sse2");
        case Isa::Avx2: return __builtin_cpu_supports("avx2");
#else
        default: return false;
#endif
    }
    return false;
}

void FillRow(Isa isa, uint8_t* row, int pixels, const uint8_t add[4], unsigned alpha) {
    const unsigned inverse = Inverse(alpha);
    // An unsupported request falls back to the plain loop instead of running instructions the
    // processor lacks.
    if (!Supported(isa)) isa = Isa::Plain;
    int done = 0;
#if TAVIX_BLEND_X86
    if (isa == Isa::Avx2) done = FillAvx2(row, pixels, add, inverse);
    // The SSE2 loop counts from its own start, hence the added result. Of 15 pixels, AVX2 takes 8,
    // SSE2 4 and the plain loop 3.
    if (isa != Isa::Plain) done += FillSse2(row + done * 4, pixels - done, add, inverse);
#else
    (void)isa;
#endif
    FillPlain(row, done, pixels, add, inverse);
}

void BlendRow(Isa isa, uint8_t* dst, const uint8_t* src, int pixels) {
    if (!Supported(isa)) isa = Isa::Plain;
    int done = 0;
#if TAVIX_BLEND_X86
    if (isa == Isa::Avx2) done = BlendAvx2(dst, src, pixels);
    if (isa != Isa::Plain) done += BlendSse2(dst + done * 4, src + done * 4, pixels - done);
#else
    (void)isa;
#endif
    BlendPlain(dst, src, done, pixels);
}

void FillRow(uint8_t* row, int pixels, const uint8_t add[4], unsigned alpha) { FillRow(Best(), row, pixels, add, alpha); }

void BlendRow(uint8_t* dst, const uint8_t* src, int pixels) { BlendRow(Best(), dst, src, pixels); }

void BlendRowTinted(uint8_t* dst, const uint8_t* src, int pixels, const uint8_t tint[4]) {
    const unsigned mr = tint[0], mg = tint[1], mb = tint[2], ma = tint[3];
    for (int i = 0; i < pixels; ++i) {
        uint32_t s = 0, d = 0;
        std::memcpy(&s, src + i * 4, 4);
        // The new alpha decides everything below: source 200 with tint 128 gives 100, and a
        // product that truncates to 0 leaves the destination pixel untouched.
        const unsigned a = ((s >> 24) & 0xffu) * ma / 255u;
        if (a == 0) continue;
        unsigned r = ((s >> 16) & 0xffu) * mr / 255u, g = ((s >> 8) & 0xffu) * mg / 255u, b = (s & 0xffu) * mb / 255u;
        if (a < 255u) r = r * a / 255u, g = g * a / 255u, b = b * a / 255u;
        std::memcpy(&d, dst + i * 4, 4);
        const unsigned keep = 255u - a;
        // No channel can carry into its neighbour when packed: a premultiplied colour is at most
        // a, and the kept part at most 255 - a.
        const unsigned da = a + ((d >> 24) & 0xffu) * keep / 255u, dr = r + ((d >> 16) & 0xffu) * keep / 255u,
                       dg = g + ((d >> 8) & 0xffu) * keep / 255u, db = b + (d & 0xffu) * keep / 255u;
        d = (da << 24) | (dr << 16) | (dg << 8) | db;
        std::memcpy(dst + i * 4, &d, 4);
    }
}

void CopyRow(uint8_t* dst, const uint8_t* src, int pixels, uint32_t keep) {
    // A negative count would turn into a huge size_t below.
    if (pixels <= 0) return;
    const size_t bytes = static_cast<size_t>(pixels) * 4;
    if (keep == 0xffffffffu) {
        std::memcpy(dst, src, bytes);
        return;
    }
    size_t i = 0;
#if TAVIX_BLEND_X86
    const __m128i mask = _mm_set1_epi32(static_cast<int>(keep));
    for (; i + 16 <= bytes; i += 16)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i),
                         _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i)), mask));
#endif
    // Takes the up to three pixels left after the 16-byte blocks, or the whole row where there is
    // no vector loop.
    for (; i < bytes; i += 4) {
        uint32_t p = 0;
        std::memcpy(&p, src + i, 4);
        p &= keep;
        std::memcpy(dst + i, &p, 4);
    }
}

}  // namespace Engine::SoftwareBlend
