#pragma once
#include <memory>

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"
#include "engine/render/WorldRenderer.h"

namespace Engine {

enum class SpriteDrawMode { Simple, Sliced };

// Draws a sprite in the world at its object's transform (position, z rotation, scale).
class SpriteRenderer : public WorldRenderer {
public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::white();
    bool flipX = false, flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    Vector2 size{1, 1};   // world size when sliced

    Bounds bounds() const override;
    void Draw(const DrawContext& ctx) const override;
    uint64_t LookHash() const override;
};

}  // namespace Engine
