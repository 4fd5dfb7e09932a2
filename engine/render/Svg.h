#pragma once
#include <filesystem>
#include <span>

#include "engine/render/Image.h"

namespace Engine {

// SVG rasterisation with librsvg. The picture is scale times the SVG's own size (rounded up).
// Raises RenderError for unreadable or invalid SVG, and when librsvg or cairo cannot be loaded
// (they are opened on the first rasterisation).
class Svg final {
public:
    Svg() = delete;
    static Image Rasterise(std::span<const uint8_t> svg, float scale);
    static Image RasteriseFile(const std::filesystem::path& path, float scale);
};

}  // namespace Engine
