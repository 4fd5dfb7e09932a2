#include "engine/render/Texture.h"

namespace Engine {

Texture::Texture(Image image) : image_(std::move(image)) {}
Texture::Texture(int width, int height, Color32 fill) : image_(width, height, fill) {}
Texture::~Texture() = default;

RenderTexture::RenderTexture(int width, int height)
    : width_(width > 0 ? width : 0), height_(height > 0 ? height : 0) {}

}  // namespace Engine
