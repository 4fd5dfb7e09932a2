/*
 * Blends colours as floats and converts them to and from bytes. Arithmetic leaves results
 * unclamped, so sums may pass 1 until ToByte clamps them on the way into Color32. Both directions
 * of that conversion are implicit, so either type can be passed where the other is expected.
 */
#pragma once
#include <cstdint>

namespace Engine {

// Linear RGBA colour with components in [0, 1].
struct Color {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
    static constexpr Color grey() { return {0.5f, 0.5f, 0.5f, 1}; }

    static constexpr Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    static Color Lerp(Color x, Color y, float t) {
        // Clamping keeps the result between x and y: a t of 1.5 acts like 1.
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    static uint8_t ToByte(float v) {
        v = v < 0 ? 0 : (v > 1 ? 1 : v);
        // Adding a half before truncation rounds to the nearest byte: 0.5 becomes 127.5, then 128.
        // A byte sent through FromBytes comes back unchanged.
        return static_cast<uint8_t>(v * 255.0f + 0.5f);
    }

    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Alpha is scaled along with the colour channels, so halving an opaque colour also makes it
    // half transparent.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    bool operator==(const Color& o) const {
        // Compares squared differences, which avoids an absolute value: channels closer than about
        // 0.00001 count as equal.
        auto near = [](float p, float q) { return (p - q) * (p - q) < 1e-10f; };
        return near(r, o.r) && near(g, o.g) && near(b, o.b) && near(a, o.a);
    }
    bool operator!=(const Color& o) const { return !(*this == o); }
};

// 8-bit RGBA colour, the pixel format of textures and read-backs.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    constexpr Color32() = default;
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_ = 255) : r(r_), g(g_), b(b_), a(a_) {}
    Color32(Color c) : r(Color::ToByte(c.r)), g(Color::ToByte(c.g)), b(Color::ToByte(c.b)), a(Color::ToByte(c.a)) {}
    constexpr operator Color() const { return Color::FromBytes(r, g, b, a); }
    constexpr bool operator==(const Color32&) const = default;
};

}  // namespace Engine
