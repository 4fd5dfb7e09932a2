#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/render/Sprite.h"

namespace Engine {

// The index beside a cached atlas picture: the key of the sources it was drawn from, where each
// sprite lies in the picture, and the pictures that could not be drawn. The cache is a file of
// the data folder, so the index is read as untrusted: anything malformed, out of range or
// outside the picture is refused.
struct ArtCacheIndex {
    struct Entry {
        std::string name;
        Rect rect;
        SpriteBorder border;
        Vector2 pivot{0.5f, 0.5f};
        float pixelsPerUnit = 100;
    };

    std::string key;
    std::vector<Entry> sprites;
    // Sources that failed to rasterise when the cache was made: missing from the sprites on purpose.
    std::vector<std::string> skipped;

    // Raises RenderError for an index that is not one, and for a sprite outside a picture of
    // width x height.
    static ArtCacheIndex Parse(std::span<const std::uint8_t> bytes, int width, int height);
    std::string Dump() const;
    // Whether every one of the source names is a sprite or a skipped picture of the index: an
    // index missing one was not made from these sources.
    bool Covers(const std::vector<std::string>& names) const;
};

}  // namespace Engine
