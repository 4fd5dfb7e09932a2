#include "ui/capture/ScreenShotOption.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Tavix {
namespace {
// Saturates instead of overflowing: authored fractions far outside 0..1 (or NaN) must not turn
// into undefined integer conversions.
int Floor(double v) {
    if (std::isnan(v)) return 0;
    v = std::floor(v);
    if (v <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    if (v >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(v);
}
// A size within 0..limit: a negative fraction keeps nothing rather than a negative rectangle.
int Size(double v, int limit) { return std::clamp(Floor(v), 0, std::max(0, limit)); }
int Clamp(int v, int lo, int hi) { return hi < lo ? lo : std::clamp(v, lo, hi); }
}  // namespace

PixelRect ScreenShotOptionExtension::Crop(const ScreenShotOption& o, int w, int h) {
    int width = Size(static_cast<double>(o.width) * w, w);
    int height = Size(static_cast<double>(o.height) * h, h);
    int x = 0;
    switch (o.anchorX) {
        case AnchorHorizontal::Left: x = 0; break;
        case AnchorHorizontal::Center: x = Floor((w - width) * 0.5); break;
        case AnchorHorizontal::Right: x = w - width; break;
    }
    x = Clamp(Floor(x + static_cast<double>(o.offsetX) * w), 0, w - width);
    int y = 0;
    switch (o.anchorY) {
        case AnchorVertical::Top: y = h - height; break;
        case AnchorVertical::Middle: y = Floor((h - height) * 0.5); break;
        case AnchorVertical::Bottom: y = 0; break;
    }
    y = Clamp(Floor(y + static_cast<double>(o.offsetY) * h), 0, h - height);
    return {x, y, width, height};
}

PixelRect ScreenShotOptionExtension::Place(const ScreenShotOption& o, int bw, int bh, int iw, int ih) {
    int width = Size(static_cast<double>(o.width) * iw, bw);
    int height = Size(static_cast<double>(o.height) * ih, bh);
    int fx = bw - width, x = 0, stepX = 0;
    switch (o.anchorX) {
        case AnchorHorizontal::Left: x = 0; stepX = fx; break;
        case AnchorHorizontal::Center: x = Floor(fx * 0.5); stepX = Floor(fx * 0.5); break;
        case AnchorHorizontal::Right: x = fx; stepX = -fx; break;
    }
    x = Clamp(Floor(x + static_cast<double>(o.offsetX) * stepX), 0, fx);
    int fy = bh - height, y = 0, stepY = 0;
    switch (o.anchorY) {
        case AnchorVertical::Bottom: y = 0; stepY = fy; break;
        case AnchorVertical::Middle: y = Floor(fy * 0.5); stepY = Floor(fy * 0.5); break;
        case AnchorVertical::Top: y = fy; stepY = -fy; break;
    }
    y = Clamp(Floor(y + static_cast<double>(o.offsetY) * stepY), 0, fy);
    return {x, y, width, height};
}

}  // namespace Tavix
