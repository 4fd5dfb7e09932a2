#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/core/Vector2.h"

namespace Engine {

// A TrueType face (SDL2_ttf) usable at any pixel size. The DejaVu faces of Debian are known by
// name ("DejaVuSans", "DejaVuSans-Bold", "DejaVuSansCondensed", "DejaVuSerif", "DejaVuSansMono", ...).
// Measuring works without any window or backend.
class Font : public Asset {
public:
    ~Font() override;

    // The face registered or known under that name; raises RenderError when it cannot be opened.
    static std::shared_ptr<Font> Get(const std::string& name = "DejaVuSans");
    // Makes a font file known under a name (later Get calls open it).
    static void Register(const std::string& name, const std::string& path);

    const std::string& name() const { return name_; }
    const std::string& path() const { return path_; }

    // Size of one line of text (no line breaks) at a pixel size: advance width, line height.
    Vector2 Measure(std::string_view text, int size) const;
    float LineHeight(int size) const;
    float Ascent(int size) const;

    // Splits text into lines no wider than maxWidth (0 or less: only at '\n'). Breaks at spaces;
    // a word wider than the line is broken between characters (UTF-8 aware).
    std::vector<std::string> WrapLines(std::string_view text, int size, float maxWidth) const;
    // Size of a wrapped block: widest line, lines * line height + (lines - 1) * spacing.
    Vector2 MeasureWrapped(std::string_view text, int size, float maxWidth, float spacing = 0) const;

    // Internal: the TTF_Font* for a size. Two faces stay open at the most recently used sizes
    // (each holds a glyph cache and its own copies of the shaping tables, loaded the first time
    // it shapes: about 0.2 MB); another size takes the least recently used face that no
    // caller holds and sets it to that size. Texts are measured and drawn once and then reused,
    // so more faces would buy little time for their memory, and a face first needed late in a
    // game would make it grow. Hold the pointer only while using it: held, a face keeps its size.
    std::shared_ptr<void> Handle(int size) const;
    // How many faces are open now.
    size_t openSizes() const { return sizes_.size(); }
    static constexpr size_t kMaxOpenSizes = 2;

    struct FileBytes;  // internal: the bytes of the font file

private:
    struct OpenSize {
        int size = 0;
        uint64_t lastUse = 0;
        std::shared_ptr<void> handle;
    };
    Font(std::string name, std::string path);
    std::string name_, path_;
    mutable std::shared_ptr<const FileBytes> data_;  // the file, mapped on first use
    mutable std::vector<OpenSize> sizes_;
    mutable uint64_t uses_ = 0;
};

}  // namespace Engine
