#pragma once
#include <algorithm>
#include <cmath>

namespace Engine {

// Pixel rectangle: corner (x, y) and size. Drawing coordinates have y growing downward.
struct RectInt {
    int x = 0, y = 0, width = 0, height = 0;
    constexpr RectInt() = default;
    constexpr RectInt(int x_, int y_, int w, int h) : x(x_), y(y_), width(w), height(h) {}
    constexpr int xMax() const { return x + width; }
    constexpr int yMax() const { return y + height; }
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    constexpr bool Contains(int px, int py) const { return px >= x && px < x + width && py >= y && py < y + height; }
    // Overlap of two rectangles; empty (zero size) when they do not meet.
    static constexpr RectInt Intersect(const RectInt& a, const RectInt& b) {
        int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
        int x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
        if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
        return {x0, y0, x1 - x0, y1 - y0};
    }
    // The smallest rectangle holding both; an empty one adds nothing.
    static constexpr RectInt Union(const RectInt& a, const RectInt& b) {
        if (a.empty()) return b;
        if (b.empty()) return a;
        int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
        return {x0, y0, std::max(a.xMax(), b.xMax()) - x0, std::max(a.yMax(), b.yMax()) - y0};
    }
    // Whole-pixel rectangle whose edges are the rounded edges of (x0, y0)-(x1, y1). Rounding the
    // edges rather than the corner and the size gives rectangles that share an edge the same
    // pixel edge, so parts drawn side by side neither gap nor overlap.
    static RectInt FromEdges(float x0, float y0, float x1, float y1) {
        int l = static_cast<int>(std::lround(x0)), t = static_cast<int>(std::lround(y0));
        return {l, t, static_cast<int>(std::lround(x1)) - l, static_cast<int>(std::lround(y1)) - t};
    }
    constexpr bool operator==(const RectInt&) const = default;
};

}  // namespace Engine
