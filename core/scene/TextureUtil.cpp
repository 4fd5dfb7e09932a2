/*
 * Resamples textures and swaps renderers' materials for a grey copy. ScaleTexture takes one
 * GetPixelBilinear sample per output pixel; both count rows from the bottom and flip the row index
 * when they touch an image. ChangeColorIntoGray is independent of them and changes the renderers
 * in place.
 */
#include "core/scene/TextureUtil.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/errors/ArgumentExceptions.h"
#include "engine/render/Shader.h"
#include "engine/render/WorldRenderer.h"

namespace Tavix {

namespace {

uint8_t ToByte(float v) { return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

}  // namespace

Engine::Color32 TextureUtil::GetPixelBilinear(const Engine::Image& image, float u, float v) {
    const int w = image.width(), h = image.height();
    if (w == 0 || h == 0) return Engine::Color32(0, 0, 0, 0);
    // Texel centres sit at (i + 0.5) / size; outside the outer centres the edge texel holds.
    const float fx = std::clamp(u * static_cast<float>(w) - 0.5f, 0.0f, static_cast<float>(w - 1));
    const float fy = std::clamp(v * static_cast<float>(h) - 0.5f, 0.0f, static_cast<float>(h - 1));
    // The clamp keeps both values at 0 or above, so truncation equals floor. With width 4 and u
    // 0.5, fx is 1.5, giving columns 1 and 2 with weight 0.5.
    const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
    // On the last column or row the neighbour would lie outside the image, so the edge texel pairs
    // with itself.
    const int x1 = std::min(x0 + 1, w - 1), y1 = std::min(y0 + 1, h - 1);
    const float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
    // Rows are stored top first; v counts from the bottom.
    auto at = [&](int x, int y) { return image.GetPixel(x, h - 1 - y); };
    const Engine::Color32 a = at(x0, y0), b = at(x1, y0), c = at(x0, y1), d = at(x1, y1);
    // Blends along x within each row, then between the rows: 100 and 200 with tx 0.25 give 125.
    auto mix = [&](uint8_t pa, uint8_t pb, uint8_t pc, uint8_t pd) {
        const float bottom = pa + (pb - pa) * tx;
        const float top = pc + (pd - pc) * tx;
        return ToByte(bottom + (top - bottom) * ty);
    };
    return Engine::Color32(mix(a.r, b.r, c.r, d.r), mix(a.g, b.g, c.g, d.g), mix(a.b, b.b, c.b, d.b),
                           mix(a.a, b.a, c.a, d.a));
}

std::shared_ptr<Engine::Texture> TextureUtil::ScaleTexture(const Engine::Texture& source, int width, int height) {
    if (width < 1 || height < 1)
        throw ArgumentException("texture size must be at least 1 x 1: " + std::to_string(width) + " x " +
                                std::to_string(height));
    if (!source.isReadable()) throw ArgumentException("texture pixels are not readable");
    const Engine::Image& src = source.image();
    Engine::Image out(width, height);
    // Multiplied as size_t because the product of two ints could overflow.
    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    for (size_t i = 0; i < count; ++i) {
        const int x = static_cast<int>(i % static_cast<size_t>(width));
        const int y = static_cast<int>(i / static_cast<size_t>(width));  // from the bottom
        // No half-pixel offset is added: shrinking width 4 to 2 samples u at 0 and 0.5, so the
        // first column takes texel 0 alone and the second mixes texels 1 and 2.
        const float u = static_cast<float>(x) / static_cast<float>(width);
        const float v = static_cast<float>(y) / static_cast<float>(height);
        out.SetPixel(x, height - 1 - y, GetPixelBilinear(src, u, v));
    }
    auto texture = std::make_shared<Engine::Texture>(std::move(out));
    texture->filterMode = source.filterMode;
    texture->Apply();
    return texture;
}

std::shared_ptr<Engine::Material> TextureUtil::ChangeColorIntoGray(Engine::GameObject* target) {
    if (!target) return nullptr;
    const std::vector<Engine::WorldRenderer*> renderers = target->GetComponentsInChildren<Engine::WorldRenderer>();
    if (renderers.empty()) return nullptr;
    std::shared_ptr<Engine::Shader> grey = Engine::Shader::Find(GRAYSCALE_SHADER);
    if (!grey) grey = Engine::Shader::Register(GRAYSCALE_SHADER, Engine::BlendMode::Alpha, Engine::ColorEffect::Grey);
    // A renderer without a material draws with the default one: copy that.
    std::shared_ptr<Engine::Material> first = renderers.front()->sharedMaterial();
    if (!first) first = std::make_shared<Engine::Material>();
    // Working on a copy keeps the original material unchanged for renderers outside this target.
    auto clone = std::make_shared<Engine::Material>(*first, first->name + "_Clone");
    clone->shader(grey);
    // All of them now share one object, so a later change to the returned material shows on each.
    for (Engine::WorldRenderer* r : renderers) r->sharedMaterial(clone);
    return clone;
}

}  // namespace Tavix
