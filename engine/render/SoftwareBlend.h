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

// The premultiplied channel value for FillRow: v * alpha / 255.
constexpr uint8_t Premultiply(unsigned v, unsigned alpha) { return static_cast<uint8_t>(v * alpha / 255u); }

}  // namespace SoftwareBlend
}  // namespace Engine
