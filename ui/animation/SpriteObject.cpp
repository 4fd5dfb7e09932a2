#include "ui/animation/SpriteObject.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"

namespace Tavix {

void SpriteObject::Awake() {
    if (!sprite) sprite = GetComponent<Engine::SpriteRenderer>();
    auto* r = sprite.get();
    if (!r || !r->sprite) return;
    PPU_ = r->sprite->pixelsPerUnit;
    UPP_ = PPU_ > 0 ? 1.0f / PPU_ : 0.0f;
    pixelSize = r->sprite->rect.size();
    unitSize = PPU_ > 0 ? pixelSize / PPU_ : Engine::Vector2::zero();
}

Engine::Vector3 SpriteObject::position() const { return transform()->localPosition(); }
void SpriteObject::position(Engine::Vector3 p) { transform()->localPosition(p); }
float SpriteObject::x() const { return transform()->localPosition().x * PPU_; }
float SpriteObject::y() const { return transform()->localPosition().y * PPU_; }

void SpriteObject::size(float v) {
    _size = v;
    _radius = v * 0.5f;
    SetSize(v);
}

void SpriteObject::radius(float v) {
    _radius = v;
    _size = 2.0f * v;
    SetSize(2.0f * v);
}

void SpriteObject::SetSize(float s) {
    // Without a known sprite width there is no scale that means anything.
    if (!(pixelSize.x > 0)) return;
    float k = s / pixelSize.x;
    transform()->localScale(Engine::Vector3(k, k, k));
}

void SpriteObject::SetColor(Engine::Color c) {
    if (auto* r = sprite.get()) r->color = c;
}

void SpriteObject::Dispose() { Engine::DestroyImmediate(gameObject()); }

}  // namespace Tavix
