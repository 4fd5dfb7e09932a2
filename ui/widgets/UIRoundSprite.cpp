#include "ui/widgets/UIRoundSprite.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Tavix {

void UIRoundSprite::round(float r) {
    _round = r;
    MarkAsChanged();
}

void UIRoundSprite::OnFill(Engine::UIGeometry& geo) {
    if (type() != Type::Simple || !(_round > 0.0f)) {
        UISprite::OnFill(geo);
        return;
    }
    RoundFill(geo, drawingDimensions(), drawingUVs(), _round, Engine::Color32(drawingColor()));
}

void UIRoundSprite::RoundFill(Engine::UIGeometry& geo, Engine::Vector4 v, Engine::Vector4 uv, float r,
                              Engine::Color32 c) {
    const float x0 = v.x, y0 = v.y, x1 = v.z, y1 = v.w;
    const float tu0 = uv.x, tv0 = uv.y, tu1 = uv.z, tv1 = uv.w;
    // A rectangle without width has nothing to draw (and no texture scale to take).
    if (x1 == x0) return;
    const float tr = r * (tu1 - tu0) / (x1 - x0);
    const int count = static_cast<int>(std::min(20.0f, std::ceil(r * 0.5f)));
    std::vector<float> px(static_cast<size_t>(count) + 1), py(static_cast<size_t>(count) + 1);
    constexpr double kDeg = 3.14159265358979323846 / 180.0;
    for (int i = 0; i < count; ++i) {
        double a = (90.0 / count * i - 180.0) * kDeg;
        double ca = std::cos(a);
        px[static_cast<size_t>(i)] = static_cast<float>(1.0 + ca);
        py[static_cast<size_t>(i)] = static_cast<float>(std::sqrt(std::max(0.0, 1.0 - ca * ca)));
    }
    px[static_cast<size_t>(count)] = py[static_cast<size_t>(count)] = 1.0f;

    using V2 = Engine::Vector2;
    for (int side = 0; side < 2; ++side) {
        // Left side runs from x0 inward; the right side mirrors it from x1.
        const float sx = side == 0 ? 1.0f : -1.0f;
        const float bx = side == 0 ? x0 : x1;
        const float bu = side == 0 ? tu0 : tu1;
        for (size_t i = 0; i < static_cast<size_t>(count); ++i) {
            float ya = r - r * py[i], yb = r - r * py[i + 1];
            float ua = tr - tr * py[i], ub = tr - tr * py[i + 1];
            geo.AddQuad(V2{bx + sx * px[i] * r, y0 + ya}, V2{bx + sx * px[i] * r, y1 - ya},
                        V2{bx + sx * px[i + 1] * r, y1 - yb}, V2{bx + sx * px[i + 1] * r, y0 + yb},
                        V2{bu + sx * px[i] * tr, tv0 + ua}, V2{bu + sx * px[i] * tr, tv1 - ua},
                        V2{bu + sx * px[i + 1] * tr, tv1 - ub}, V2{bu + sx * px[i + 1] * tr, tv0 + ub}, c);
        }
        if (side == 0)
            geo.AddQuad(V2{x0 + r, y0}, V2{x0 + r, y1}, V2{x1 - r, y1}, V2{x1 - r, y0}, V2{tu0 + tr, tv0},
                        V2{tu0 + tr, tv1}, V2{tu1 - tr, tv1}, V2{tu1 - tr, tv0}, c);
    }
}

}  // namespace Tavix
