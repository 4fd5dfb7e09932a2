/*
 * Converts a border to authored pixels, treating a non-positive pixelScale as 1.
 */
#include "engine/render/Sprite.h"

namespace Engine {

SpriteBorder Sprite::authoredBorder() const {
    float s = pixelScale > 0 ? pixelScale : 1.0f;
    return {border.left / s, border.bottom / s, border.right / s, border.top / s};
}

}  // namespace Engine
