#pragma once
#include "engine/core/Color.h"

namespace Tavix {

struct ColorHSL {
    float h = 0;  // degrees, 0 up to 360
    float s = 0;  // 0 to 1
    float l = 0;  // 0 to 1
};

// Colours from channels on the 0 to 255 scale (alpha on 0 to 1), mixing, and HSL.
struct ColorUtil final {
    ColorUtil() = delete;
    static constexpr Engine::Color WHITE_ALPHA_ZERO{1, 1, 1, 0};

    static Engine::Color GetColor(float v);
    static Engine::Color GetColor(float v, float a);
    static Engine::Color GetColor(float r, float g, float b);
    static Engine::Color GetColor(float r, float g, float b, float a);
    static Engine::Color MixColor(Engine::Color c1, Engine::Color c2, float weight);
    static ColorHSL RGBToHSL(Engine::Color colour);
    static void RGBToHSL(Engine::Color colour, float& h, float& s, float& l);
    static Engine::Color HSLToRGB(ColorHSL hsl);
    static Engine::Color HSLToRGB(float h, float s, float l);
};

}  // namespace Tavix
