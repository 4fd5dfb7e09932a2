#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/render/ArtCacheIndex.h"
#include "engine/render/Image.h"

namespace Engine {

// The sprites of a cached atlas one by one, beside its picture: a sprite's pixels are read on
// their own when it is first drawn, so a game holds only the sprites it shows (one chef of the
// fifteen, the crates of the values in play) instead of whole pages. Each sprite's area of the
// page, in the order of the index, compressed on its own. The file belongs to the data folder
// and is read as untrusted.
class ArtCacheSprites final {
public:
    ArtCacheSprites() = delete;
    struct Place {
        uint64_t offset = 0;
        uint32_t bytes = 0;
    };
    // Writes each entry's area of page (written aside, then renamed). Raises RenderError.
    static void Write(const std::filesystem::path& file, const Image& page,
                      const std::vector<ArtCacheIndex::Entry>& sprites);
    // Where each entry's pixels lie in the file; none when there is no such file or it does not
    // hold exactly these entries.
    static std::optional<std::vector<Place>> Locate(const std::filesystem::path& file,
                                                    const std::vector<ArtCacheIndex::Entry>& sprites);
    // One sprite's pixels. Raises RenderError when they cannot be read as a width x height picture.
    static Image Read(const std::filesystem::path& file, const Place& at, int width, int height);
};

}  // namespace Engine
