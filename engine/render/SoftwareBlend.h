#pragma once
#include <cstdint>

namespace Engine {

// Pixel loops for drawing straight into a 32-bit surface where SDL's own are slow. They give the
// same bytes as SDL's software renderer does for the same operation.
namespace SoftwareBlend {

// Blends one colour over a row of 32-bit pixels: every byte b becomes
// (255 - alpha) * b / 255 + add[byte index within its pixel], where add holds the colour's
// channels already multiplied by alpha (divided by 255), in the surface's byte order.
void FillRow(uint8_t* row, int pixels, const uint8_t add[4], unsigned alpha);

// Draws a row of 32-bit pixels with their own alpha (in the high byte of each little-endian
// pixel) over a row of the same layout, as SDL's software renderer blends one texture pixel:
// alpha 0 leaves the pixel, alpha 255 replaces it, otherwise each channel becomes
// (s * m >> 8) + (d * (255 - alpha) >> 8), with m = alpha for colours and 255 for the alpha byte.
void BlendRow(uint8_t* dst, const uint8_t* src, int pixels);

// BlendRow for a texture drawn tinted (SDL's colour and alpha modulation): each source pixel's
// colour channels are first multiplied by tint's red, green and blue and its alpha by tint's
// alpha (each divided by 255), the colours then by the new alpha, and the result goes over the
// row as (s + d * (255 - alpha) / 255) for every byte, alpha included.
void BlendRowTinted(uint8_t* dst, const uint8_t* src, int pixels, const uint8_t tint[4]);

// Copies a row of 32-bit pixels, keeping only the bits of keep in each (native-endian) pixel and
// clearing the rest: SDL's copy into a surface without alpha clears the alpha byte.
void CopyRow(uint8_t* dst, const uint8_t* src, int pixels, uint32_t keep);

// The premultiplied channel value for FillRow: v * alpha / 255.
constexpr uint8_t Premultiply(unsigned v, unsigned alpha) { return static_cast<uint8_t>(v * alpha / 255u); }

// The instruction sets the loops come in. Each gives the same bytes; the fastest one the
// processor has is taken. The others are there to be compared against the plain loop.
enum class Isa { Plain, Sse2, Avx2 };
bool Supported(Isa isa);
void FillRow(Isa isa, uint8_t* row, int pixels, const uint8_t add[4], unsigned alpha);
void BlendRow(Isa isa, uint8_t* dst, const uint8_t* src, int pixels);

}  // namespace SoftwareBlend
}  // namespace Engine
