#pragma once
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace Tavix {

// Texture and material helpers.
struct TextureUtil final {
    TextureUtil() = delete;

    static constexpr const char* GRAYSCALE_SHADER = "TAVIX/MobileGrayscaleVert";

    // A new width x height texture; its pixel i, counted row by row from the bottom-left, is
    // the bilinear sample of the source at ((i mod W) / W, floor(i / W) / H) (texel centres,
    // edges clamped). Throws ArgumentException for a size below 1 or a source whose pixels
    // cannot be read (a render target).
    static std::shared_ptr<Engine::Texture> ScaleTexture(const Engine::Texture& source, int width, int height);

    // Gives the renderers of target and its active descendants one grey copy of the first
    // renderer's shared material, named "<material name>_Clone", and returns it (nullptr when
    // there is no renderer). The previous materials are not kept.
    static std::shared_ptr<Engine::Material> ChangeColorIntoGray(Engine::GameObject* target);

    // The straight-alpha bilinear sample at (u, v), v counted from the bottom row.
    static Engine::Color32 GetPixelBilinear(const Engine::Image& image, float u, float v);
};

}  // namespace Tavix
