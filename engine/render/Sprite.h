#pragma once
#include <memory>
#include <string>

#include "engine/core/Rect.h"
#include "engine/core/Resources.h"
#include "engine/core/Vector2.h"
#include "engine/render/Texture.h"

namespace Engine {

// Nine-slice border in texture pixels.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    constexpr bool isZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
    constexpr bool operator==(const SpriteBorder&) const = default;
};

// A named area of an atlas texture.
class Sprite : public Asset {
public:
    std::string name;
    std::shared_ptr<Texture> texture;
    Rect rect;                   // texture pixels, top-left origin, y down
    SpriteBorder border;         // texture pixels
    Vector2 pivot{0.5f, 0.5f};   // 0..1 from the bottom-left corner
    float pixelsPerUnit = 100;   // texture pixels per world unit (already includes pixelScale)
    float pixelScale = 1;        // texture pixels per authored pixel (the window scale it was made at)

    // Size as authored (texture pixels / pixelScale): the size of a pixel-perfect UI widget.
    Vector2 authoredSize() const { return rect.size() / (pixelScale > 0 ? pixelScale : 1.0f); }
    // Size in world units, for world sprites.
    Vector2 worldSize() const { return rect.size() / (pixelsPerUnit > 0 ? pixelsPerUnit : 1.0f); }
    // Border as authored (border / pixelScale).
    SpriteBorder authoredBorder() const;
};

}  // namespace Engine
