#include "core/math/ColorUtil.h"

#include <algorithm>
#include <cmath>

namespace Tavix {

using Engine::Color;

Color ColorUtil::GetColor(float v) { return {v / 255.0f, v / 255.0f, v / 255.0f, 1}; }
Color ColorUtil::GetColor(float v, float a) { return {v / 255.0f, v / 255.0f, v / 255.0f, a}; }
Color ColorUtil::GetColor(float r, float g, float b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }
Color ColorUtil::GetColor(float r, float g, float b, float a) { return {r / 255.0f, g / 255.0f, b / 255.0f, a}; }

Color ColorUtil::MixColor(Color c1, Color c2, float weight) {
    auto mix = [&](float a, float b) { return std::clamp(a * weight + b * (1.0f - weight), 0.0f, 1.0f); };
    return {mix(c1.r, c2.r), mix(c1.g, c2.g), mix(c1.b, c2.b), mix(c1.a, c2.a)};
}

void ColorUtil::RGBToHSL(Color c, float& h, float& s, float& l) {
    const float mx = std::max({c.r, c.g, c.b}), mn = std::min({c.r, c.g, c.b});
    const float diff = mx - mn;
    l = (mx + mn) * 0.5f;
    if (diff == 0.0f) {
        h = 0;
        s = 0;
        return;
    }
    s = l < 0.5f ? diff / (mx + mn) : diff / (2.0f - mx - mn);
    float hue;
    if (c.r == mx) hue = (c.g - c.b) / diff;
    else if (c.g == mx) hue = (c.b - c.r) / diff + 2.0f;
    else hue = (c.r - c.g) / diff + 4.0f;
    hue *= 60.0f;
    if (hue < 0) hue += 360.0f;
    h = hue;
}

ColorHSL ColorUtil::RGBToHSL(Color colour) {
    ColorHSL out;
    RGBToHSL(colour, out.h, out.s, out.l);
    return out;
}

Color ColorUtil::HSLToRGB(ColorHSL hsl) { return HSLToRGB(hsl.h, hsl.s, hsl.l); }

Color ColorUtil::HSLToRGB(float h, float s, float l) {
    if (s == 0.0f) return {l, l, l, 1};
    const float q = l < 0.5f ? l * (1.0f + s) : l + s - l * s;
    const float p = 2.0f * l - q;
    const float hp = h / 360.0f;
    auto channel = [&](float t) {
        if (t < 1.0f / 6.0f) return p + (q - p) * 6.0f * t;
        if (t < 0.5f) return q;
        if (t < 2.0f / 3.0f) return p + (q - p) * 6.0f * (2.0f / 3.0f - t);
        return p;
    };
    return {channel(std::fmod(hp + 1.0f / 3.0f, 1.0f)), channel(hp), channel(std::fmod(hp + 2.0f / 3.0f, 1.0f)), 1};
}

}  // namespace Tavix
