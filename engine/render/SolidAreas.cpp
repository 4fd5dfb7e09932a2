#include "engine/render/SolidAreas.h"

#include <algorithm>

#include "engine/render/Texture.h"

namespace Engine {

namespace {
// Enough for every backdrop and frame of a screen; textures that come and go could otherwise
// leave entries behind without end.
constexpr size_t kMaxEntries = 256;
}  // namespace

std::optional<Color32> SolidAreas::Find(const Texture& texture, const RectInt& area) {
    if (!texture.isReadable() || area.empty() || area.width * area.height > kMaxPixels) return std::nullopt;
    if (area.x < 0 || area.y < 0 || area.xMax() > texture.width() || area.yMax() > texture.height())
        return std::nullopt;
    Key key{texture.instanceId(), texture.version(), area.x, area.y, area.width, area.height};
    if (auto it = known_.find(key); it != known_.end()) return it->second;
    if (known_.size() >= kMaxEntries) known_.clear();
    Image pixels = texture.ReadArea(area);
    std::optional<Color32> colour;
    const auto& px = pixels.pixels();
    if (!px.empty() && std::all_of(px.begin(), px.end(), [&](Color32 c) { return c == px.front(); }))
        colour = px.front();
    known_.emplace(key, colour);
    return colour;
}

}  // namespace Engine
