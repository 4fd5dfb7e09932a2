/*
 * Draws from a texture it holds directly, with uvRect choosing the part shown and scaling the
 * natural size; changing either one marks the widget for a refill.
 */
#include "engine/widgets/UITexture.h"

#include <cmath>

#include "engine/render/Texture.h"

namespace Engine {

void UITexture::texture(std::shared_ptr<Texture> t) {
    if (t == texture_) return;
    texture_ = std::move(t);
    MarkAsChanged();
}

void UITexture::uvRect(Rect r) {
    if (r == uvRect_) return;
    uvRect_ = r;
    MarkAsChanged();
}

Vector4 UITexture::drawingUVs() const { return {uvRect_.x, uvRect_.y, uvRect_.xMax(), uvRect_.yMax()}; }

Vector2 UITexture::pictureSize() const {
    if (!texture_) return localSize();
    // A 256 pixel wide texture with a uv width of 0.5 counts as 128 wide.
    return {texture_->width() * uvRect_.width, texture_->height() * uvRect_.height};
}

void UITexture::MakePixelPerfect() {
    UIWidget::MakePixelPerfect();
    // Only the position is rounded for these types or without a texture.
    if (!texture_ || type_ == Type::Sliced || type_ == Type::Advanced || type_ == Type::Tiled) return;
    Vector2 s = pictureSize();
    SetDimensions(static_cast<int>(std::lround(s.x)), static_cast<int>(std::lround(s.y)));
}

}  // namespace Engine
