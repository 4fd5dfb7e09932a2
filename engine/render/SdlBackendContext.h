#pragma once
// The SDL state behind an SdlBackend, shared by its sources.
#include <SDL.h>

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/SdlBackend.h"
#include "engine/render/Texture.h"

namespace Engine {

namespace SdlDraw {
inline uint8_t Byte(float v) { return Color::ToByte(v); }
inline bool FullColour(const Color& c) {
    return Byte(c.r) == 255 && Byte(c.g) == 255 && Byte(c.b) == 255 && Byte(c.a) == 255;
}
}  // namespace SdlDraw

struct SdlBackend::Context {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;  // null once torn down: late texture releases then do nothing
    bool software = false;
    float maxAspect = 0.0f;
    float minAspect = 0.0f;
    std::string rendererName;
    std::shared_ptr<Texture> white;  // 1x1 white, for rotated solid quads
    // Pixel layout of the textures made from images. The software renderer blends a texture whose
    // channels are in the window's order several times faster than one it must also swizzle.
    Uint32 textureFormat = SDL_PIXELFORMAT_RGBA32;

    // The software renderer is slow at scaled copies; a texture area drawn at the same other size
    // again (in this frame or the next) gets a resized copy that is then blitted one to one.
    struct ScaledKey {
        uint64_t id, version;
        int sx, sy, sw, sh, dw, dh;
        bool operator==(const ScaledKey&) const = default;
    };
    struct ScaledHash {
        size_t operator()(const ScaledKey& k) const {
            uint64_t h = k.id * 1099511628211ull ^ k.version;
            for (int v : {k.sx, k.sy, k.sw, k.sh, k.dw, k.dh}) h = (h ^ static_cast<uint32_t>(v)) * 1099511628211ull;
            return static_cast<size_t>(h);
        }
    };
    struct ScaledEntry {
        std::shared_ptr<Texture> texture;
        uint64_t lastFrame = 0;
        int streak = 0;  // frames in a row it was drawn at this size
    };
    std::unordered_map<ScaledKey, ScaledEntry, ScaledHash> scaled;
    // Whether a texture area is wholly opaque: such an area drawn at full colour is copied
    // rather than blended, which the software renderer does several times faster. Areas not
    // drawn for a while go (texts are drawn into ever new textures, whose answers would pile up).
    struct OpaqueEntry {
        bool opaque = false;
        uint64_t lastFrame = 0;
    };
    std::unordered_map<ScaledKey, OpaqueEntry, ScaledHash> opaque;
    uint64_t opaquePruned = 0;  // the frame of the last sweep
    // The pictures this renderer holds uploads of, by texture id; one not drawn for a while lets
    // them go when its pixels can be had without them. Textures not owned by a shared pointer
    // are not listed and keep theirs.
    std::unordered_map<uint64_t, std::weak_ptr<const Object>> uploaded;
    long uploadsDropped = 0;
    uint64_t frame = 1;
};

}  // namespace Engine
