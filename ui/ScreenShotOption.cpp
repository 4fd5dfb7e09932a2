#include "ui/ScreenShotOption.h"

#include <algorithm>
#include <cmath>

namespace Tavix {
namespace {
int Floor(double v) { return static_cast<int>(std::floor(v)); }
int Clamp(int v, int lo, int hi) { return hi < lo ? lo : std::clamp(v, lo, hi); }
}  // namespace

PixelRect ScreenShotOptionExtension::Crop(const ScreenShotOption& o, int w, int h) {
    int width = std::min(w, Floor(static_cast<double>(o.width) * w));
    int height = std::min(h, Floor(static_cast<double>(o.height) * h));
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
    int width = std::min(bw, Floor(static_cast<double>(o.width) * iw));
    int height = std::min(bh, Floor(static_cast<double>(o.height) * ih));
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
