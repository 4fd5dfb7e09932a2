/*
 * Resolves an atlas and a sprite name to a sprite and derives the widget's texture, uvs, border
 * and natural size from it. The setters only store the new source and mark the widget changed; the
 * lookup waits until a getter goes through GetAtlasSprite. That may give null, so each getter has
 * its own fallback.
 */
#include "engine/widgets/UISprite.h"

#include <cmath>

#include "engine/render/Atlas.h"
#include "engine/render/Sprite.h"

namespace Engine {

void UISprite::atlas(std::shared_ptr<Atlas> a) {
    if (a == atlas_) return;
    atlas_ = std::move(a);
    MarkAsChanged();
}

void UISprite::spriteName(const std::string& name) {
    if (name == spriteName_) return;
    spriteName_ = name;
    MarkAsChanged();
}

std::shared_ptr<Sprite> UISprite::GetAtlasSprite() const {
    if (!atlas_ || spriteName_.empty()) return nullptr;
    // The key is the atlas pointer plus the name. A null result is kept too, so a missing name is
    // not searched for again until either one changes.
    if (cachedAtlas_ != atlas_.get() || cachedName_ != spriteName_) {
        cached_ = atlas_->GetSprite(spriteName_);
        cachedAtlas_ = atlas_.get();
        cachedName_ = spriteName_;
    }
    return cached_;
}

const Texture* UISprite::mainTexture() const {
    auto s = GetAtlasSprite();
    return s && s->texture ? s->texture.get() : nullptr;
}

Vector4 UISprite::drawingUVs() const {
    auto s = GetAtlasSprite();
    if (!s || !s->texture || s->texture->width() <= 0 || s->texture->height() <= 0) return {0, 0, 1, 1};
    float tw = static_cast<float>(s->texture->width()), th = static_cast<float>(s->texture->height());
    const Rect& r = s->rect;
    // The rect counts y from the top, v from the bottom: in a texture 100 high, y 10 and height 20
    // give v 0.7 to 0.9.
    return {r.x / tw, 1.0f - (r.y + r.height) / th, (r.x + r.width) / tw, 1.0f - r.y / th};
}

Vector4 UISprite::border() const {
    auto s = GetAtlasSprite();
    if (!s) return {};
    SpriteBorder b = s->authoredBorder();
    return {b.left, b.bottom, b.right, b.top};
}

Vector2 UISprite::pictureSize() const {
    auto s = GetAtlasSprite();
    return s ? s->authoredSize() : localSize();
}

void UISprite::MakePixelPerfect() {
    UIWidget::MakePixelPerfect();
    auto s = GetAtlasSprite();
    // These types keep their size, but the base call has already rounded the position.
    if (!s || type_ == Type::Sliced || type_ == Type::Advanced || type_ == Type::Tiled) return;
    Vector2 size = s->authoredSize();
    SetDimensions(static_cast<int>(std::lround(size.x)), static_cast<int>(std::lround(size.y)));
}

}  // namespace Engine
