#pragma once
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/Texture.h"

namespace Engine {

enum class TextAlign { Left, Center, Right };

// How a text is rasterised. Sizes are pixels of the target (UI sizes times the UI scale).
struct TextStyle {
    std::string font = "DejaVuSans";
    int size = 24;
    float maxWidth = 0;      // wrap width in pixels, 0 = no wrapping
    float lineSpacing = 0;   // extra pixels between lines
    TextAlign align = TextAlign::Left;
    int outline = 0;         // outline thickness in pixels, 0 = none (drawn in the same white)
    bool operator==(const TextStyle&) const = default;
};

// Text drawn once into a texture and reused. Glyphs are white on transparent so one texture
// serves every colour (the draw colour tints it). Least recently used entries go beyond capacity.
class TextCache {
public:
    explicit TextCache(size_t capacity = 512) : capacity_(capacity) {}

    // The texture of a text; an empty text gives a null pointer. Raises RenderError for an
    // unknown font.
    std::shared_ptr<Texture> Get(const std::string& text, const TextStyle& style);
    size_t size() const { return entries_.size(); }
    void Clear();

private:
    size_t capacity_;
    std::list<std::string> order_;  // most recent first
    std::unordered_map<std::string, std::pair<std::shared_ptr<Texture>, std::list<std::string>::iterator>> entries_;
};

}  // namespace Engine
