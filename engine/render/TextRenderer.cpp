/*
 * Places a text block in the world and draws it from the display's text cache. Bounds and drawing
 * both start from measurements at one fixed font size and scale them, so a change of object scale
 * or zoom needs no new measuring. Drawing then picks a whole pixel size and shows the cached
 * texture unscaled.
 */
#include "engine/render/TextRenderer.h"

#include <cmath>

#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/Display.h"
#include "engine/render/Font.h"

namespace Engine {

namespace {
constexpr int kMeasureSize = 64;  // size at which world bounds are measured, then scaled
}

const TextRenderer::Measured& TextRenderer::Measure(bool withSize) const {
    auto& m = measured_;
    uint64_t gen = Resources::generation();
    bool fontKept = m.generation == gen && m.font == font;
    if (fontKept && (!withSize || (m.hasSize && m.text == text))) return m;
    // Font::Get may load the font, which registers it and so moves the generation on.
    auto f = Font::Get(font);
    // A changed font or registry also voids the text size, while a changed text alone leaves the
    // line height standing.
    if (!fontKept) {
        m.font = font;
        m.lineHeight = f->LineHeight(kMeasureSize);
        m.hasSize = false;
    }
    if (withSize) {
        m.text = text;
        m.size = f->MeasureWrapped(text, kMeasureSize, 0);
        m.hasSize = true;
    }
    // Read again instead of storing gen: if Font::Get moved the generation on, the old number
    // would make the next call measure again.
    m.generation = Resources::generation();
    return m;
}

uint64_t TextRenderer::LookHash() const {
    LookMix m;
    AddBaseLook(m);
    m.Add(text);
    m.Add(font);
    m.Add(fontSize);
    m.Add(color);
    m.Add(alignment);
    m.Add(anchor);
    m.Add(Resources::generation());
    return m.value();
}

Bounds TextRenderer::bounds() const {
    Vector3 p = transform()->position();
    if (text.empty() || fontSize <= 0) return Bounds(p, Vector3::zero());
    const Measured& ms = Measure(true);
    Vector2 m = ms.size;
    // With fontSize 0.5, y scale 2 and a measured line height of 80, k is 0.0125, so a 400 x 80
    // text covers 5 x 1 units.
    float k = fontSize * std::fabs(transform()->lossyScale().y) / ms.lineHeight;
    Vector2 size = m * k;
    Vector3 c{p.x + (0.5f - anchor.x) * size.x, p.y + (0.5f - anchor.y) * size.y, p.z};
    return Bounds(c, Vector3(size.x, size.y, 0));
}

void TextRenderer::Draw(const DrawContext& ctx) const {
    if (text.empty() || !ctx.display) return;
    float linePixels = fontSize * std::fabs(transform()->lossyScale().y) * ctx.pixelsPerUnit();
    // Font size whose line height matches the wanted one on screen.
    float perSize = Measure(false).lineHeight / kMeasureSize;
    // If 50 pixels are wanted per line and the line height is 80 at size 64, perSize is 1.25 and
    // px is 40.
    int px = static_cast<int>(std::lround(linePixels / (perSize > 0 ? perSize : 1.0f)));
    if (px < 1) return;
    TextStyle style;
    style.font = font;
    style.size = px;
    style.align = alignment;
    auto tex = ctx.display->texts().Get(text, style);
    if (!tex) return;
    Vector2 at = ctx.ToPixel(transform()->position());
    float w = static_cast<float>(tex->width()), h = static_cast<float>(tex->height());
    Quad q;
    q.texture = tex.get();
    // The anchor counts y from the bottom but the quad from the top, hence 1 - anchor.y here and
    // in the pivot.
    q.dst = {at.x - anchor.x * w, at.y - (1.0f - anchor.y) * h, w, h};
    q.color = color;
    q.angle = -transform()->eulerAngles().z;
    q.pivot = {anchor.x, 1.0f - anchor.y};
    ctx.backend.Draw(q, renderState());
}

}  // namespace Engine
