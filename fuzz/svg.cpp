// SVG pictures: any bytes rasterise within the size bounds or are refused with a render error.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/render/RenderError.h"
#include "engine/render/Svg.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        Engine::Image img = Engine::Svg::Rasterise(std::span<const std::uint8_t>(data, size), 1.0f);
        if (img.width() <= 0 || img.height() <= 0 || img.width() > 8192 || img.height() > 8192) __builtin_trap();
    } catch (const Engine::RenderError&) {
    }
    return 0;
}
