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
// serves every colour (the draw colour tints it).
//
// Frames are counted by NextFrame(). A text stays while it is drawn; once it is not, it stays
// for as many frames as it was drawn in, up to `idleFrames`: a score counting up or a number
// popping through sizes shows each picture for a few frames and they soon go, while a panel
// shown for a while and opened again soon finds its texts. So the cache holds what the screen
// showed lately instead of filling up over a long game. Beyond `capacity` entries or
// `byteBudget` bytes of pixels the least recently drawn entries go as well; the byte budget
// spares entries drawn in this frame or the one before, so a screen that needs more text than
// the budget is drawn without re-rasterising every frame. Without NextFrame() calls only the
// entry count bounds the cache.
class TextCache {
public:
    static constexpr size_t kDefaultByteBudget = size_t{1} << 20;
    // Ten seconds of frames at 60 a second.
    static constexpr uint64_t kDefaultIdleFrames = 600;

    explicit TextCache(size_t capacity = 512, size_t byteBudget = kDefaultByteBudget,
                       uint64_t idleFrames = kDefaultIdleFrames)
        : capacity_(capacity), byteBudget_(byteBudget), idleFrames_(idleFrames) {}

    // The texture of a text; an empty text gives a null pointer. Raises RenderError for an
    // unknown font.
    std::shared_ptr<Texture> Get(const std::string& text, const TextStyle& style);
    size_t size() const { return entries_.size(); }
    // Pixel bytes of the cached textures.
    size_t bytes() const { return bytes_; }
    // Starts a new frame and lets go of the texts that have not been drawn for their time.
    void NextFrame();
    void Clear();

private:
    struct Entry {
        std::shared_ptr<Texture> texture;
        std::list<std::string>::iterator order;
        uint64_t frame = 0;      // the last frame that drew it
        uint64_t framesShown = 1;  // frames that drew it
        size_t bytes = 0;
    };
    void Trim();
    void Drop(std::unordered_map<std::string, Entry>::iterator it);

    size_t capacity_;
    size_t byteBudget_;
    uint64_t idleFrames_;
    size_t bytes_ = 0;
    uint64_t frame_ = 0;
    std::list<std::string> order_;  // most recent first
    std::unordered_map<std::string, Entry> entries_;
};

}  // namespace Engine
