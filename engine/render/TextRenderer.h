#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Color.h"
#include "engine/render/TextCache.h"
#include "engine/render/WorldRenderer.h"

namespace Engine {

// A line (or block) of text in the world, centred on its object by default. The text is drawn
// into a cached texture at the pixel size the camera shows it at.
class TextRenderer : public WorldRenderer {
public:
    std::string text;
    std::string font = "DejaVuSans";
    float fontSize = 0.5f;      // line height in world units
    Color color = Color::white();
    TextAlign alignment = TextAlign::Center;
    Vector2 anchor{0.5f, 0.5f}; // point of the text block at the object's position, 0..1 from bottom-left

    Bounds bounds() const override;
    void Draw(const DrawContext& ctx) const override;
    uint64_t LookHash() const override;

private:
    // The font's line height and the text's size at the measuring size, kept while text, font
    // and the resource registry are unchanged (both are asked for every frame).
    struct Measured {
        uint64_t generation = 0;  // Resources::generation() when measured; 0: nothing kept
        std::string font;
        float lineHeight = 0;
        bool hasSize = false;
        std::string text;
        Vector2 size;
    };
    const Measured& Measure(bool withSize) const;
    mutable Measured measured_;
};

}  // namespace Engine
