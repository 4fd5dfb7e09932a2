#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <tuple>

#include "engine/core/Color.h"
#include "engine/render/RectInt.h"

namespace Engine {

class Texture;

// Remembers which small texture areas hold one colour throughout. Such an area stretched over a
// large rectangle (a dimming backdrop, the middle of a sliced frame) can be drawn as a filled
// rectangle, which the software renderer blends several times faster than a scaled copy.
class SolidAreas {
public:
    // Areas of more pixels are rarely one colour and cost more to look at.
    static constexpr int kMaxPixels = 1024;
    // Drawn over fewer pixels, a copy costs little and the look-up is not worth it.
    static constexpr float kFillFromPixels = 4096.0f;

    // The colour of the area when all its pixels are alike; nullopt when they differ, when the
    // area is too big or leaves the texture, or when the pixels cannot be read.
    std::optional<Color32> Find(const Texture& texture, const RectInt& area);
    size_t size() const { return known_.size(); }

private:
    using Key = std::tuple<uint64_t, uint64_t, int, int, int, int>;  // texture, version, area
    std::map<Key, std::optional<Color32>> known_;
};

}  // namespace Engine
