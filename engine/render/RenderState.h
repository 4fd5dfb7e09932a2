#pragma once
#include "engine/core/Color.h"

namespace Engine {

enum class BlendMode {
    Alpha,     // normal transparency
    Additive,  // light-like effects
    None,      // copy, alpha ignored
};

// Colour treatments a material can ask for; SDL has no shaders, so Grey and White use
// prepared copies of the texture (made once per texture, on first use).
enum class ColorEffect {
    Normal,
    Grey,   // luminance only, alpha kept
    White,  // flat white silhouette, alpha kept (tinted by the draw colour)
};

// How a draw is composed: blend, colour effect and a tint multiplied into the draw colour
// (tint.a is the "alpha" effect).
struct RenderState {
    BlendMode blend = BlendMode::Alpha;
    ColorEffect effect = ColorEffect::Normal;
    Color tint = Color::white();

    bool operator==(const RenderState& o) const = default;
};

}  // namespace Engine
