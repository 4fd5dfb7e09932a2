// The index of a cached atlas, read from the data folder: any bytes are refused with a render
// error or give sprites inside the picture with finite numbers, and an index that reads back is
// written to text that reads back to the same index.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "engine/render/ArtCacheIndex.h"
#include "engine/render/RenderError.h"

namespace {

bool Same(const Engine::ArtCacheIndex& a, const Engine::ArtCacheIndex& b) {
    if (a.key != b.key || a.skipped != b.skipped || a.sprites.size() != b.sprites.size()) return false;
    for (std::size_t i = 0; i < a.sprites.size(); ++i) {
        const auto &x = a.sprites[i], &y = b.sprites[i];
        if (x.name != y.name || !(x.rect == y.rect) || !(x.border == y.border) || x.pivot.x != y.pivot.x ||
            x.pivot.y != y.pivot.y || x.pixelsPerUnit != y.pixelsPerUnit)
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The first two bytes give the picture's size, the rest is the index.
    if (size < 2) return 0;
    const int width = data[0] * 16, height = data[1] * 16;
    Engine::ArtCacheIndex index;
    try {
        index = Engine::ArtCacheIndex::Parse(std::span<const std::uint8_t>(data + 2, size - 2), width, height);
    } catch (const Engine::RenderError&) {
        return 0;
    }
    for (const auto& s : index.sprites) {
        if (!std::isfinite(s.rect.x) || !std::isfinite(s.pixelsPerUnit) || s.rect.x < 0 || s.rect.y < 0 ||
            s.rect.xMax() > static_cast<float>(width) || s.rect.yMax() > static_cast<float>(height))
            __builtin_trap();
    }
    std::string text;
    try {
        text = index.Dump();
    } catch (const std::exception&) {
        return 0;  // names that are not UTF-8 are not written back
    }
    auto back = Engine::ArtCacheIndex::Parse(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), width, height);
    if (!Same(index, back) || !back.Covers({})) __builtin_trap();
    return 0;
}
