#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Resources.h"
#include "engine/render/Image.h"
#include "engine/render/RenderState.h"

namespace Engine {

enum class FilterMode { Point, Bilinear };

// A picture the renderer can draw, readable and writable on the CPU, and usable without any
// backend, as in headless tests. Backends upload lazily on first draw and again after Apply().
// A backend that keeps a full copy of its own (the software renderer) may release the CPU
// pixels after uploading them, so an atlas is not held twice; they are read back from that copy
// when next asked for, which is transparent to callers.
class Texture : public Asset {
public:
    Texture() = default;
    explicit Texture(Image image);
    Texture(int width, int height, Color32 fill = Color32(0, 0, 0, 0));
    // A width x height picture whose pixels are made by load on first use (a picture file read
    // only once it is drawn or read), and made by it again after UnloadPixels. A load that gives
    // another size reads as transparent.
    using PixelLoader = std::function<Image()>;
    Texture(int width, int height, PixelLoader load);
    ~Texture() override;

    virtual int width() const { return width_; }
    virtual int height() const { return height_; }
    // False for render targets, whose pixels live on the backend (read them back through it).
    virtual bool isReadable() const { return true; }

    const Image& image() const;
    // A rectangle of the pixels (clipped); reads the backend's copy without bringing the whole
    // picture back when the pixels are released, and does not keep pixels its loader made for it.
    Image ReadArea(const RectInt& area) const;
    Color32 GetPixel(int x, int y) const { return image().GetPixel(x, y); }
    void SetPixel(int x, int y, Color32 c);
    void SetPixels(Image image);
    // Marks the pixels changed so backends upload them again.
    void Apply() {
        ++version_;
        ++changes_;
    }
    uint64_t version() const { return version_; }
    // Apply() calls on every texture so far: a frame that draws from the last one's calls checks
    // it, since a picture's new pixels show in no renderer's state.
    static uint64_t changes() { return changes_; }

    // Reads an area of the backend's copy; an empty picture when that copy is gone.
    using PixelReader = std::function<Image(const RectInt&)>;
    // Drops the CPU pixels; reader brings them back on demand. Backends call it only once their
    // copy of the current version is complete.
    void ReleasePixels(PixelReader reader) const;
    // Lets go of the pixels, wherever they are held, when its loader can make them again as they
    // are (it has not been changed since and does not keep its pixels); they are made on next use.
    // True when the pixels are no longer held.
    bool UnloadPixels() const;
    bool pixelsInMemory() const { return !reader_ && !loadPending_; }
    // False while the pixels of a texture made with a loader have not been made yet.
    bool pixelsLoaded() const { return !loadPending_; }
    // Textures whose pixels are read or changed often keep them in memory.
    bool keepPixels = false;

    FilterMode filterMode = FilterMode::Bilinear;

    // Backend-side copies, one per colour effect; owned and interpreted by the backend that made
    // them (owner), which notes the frame it last drew each in (lastUse). Not for general use.
    struct NativeSlot {
        const void* owner = nullptr;
        uint64_t version = 0;
        std::shared_ptr<void> handle;
        uint64_t lastUse = 0;
    };
    NativeSlot& native(ColorEffect e) const { return native_[static_cast<size_t>(e)]; }

protected:
    mutable Image image_;
    int width_ = 0, height_ = 0;
    uint64_t version_ = 1;
    static inline uint64_t changes_ = 0;
    mutable std::array<NativeSlot, 3> native_;

private:
    void LoadPixels() const;
    void BringBackPixels() const;
    mutable PixelReader reader_;
    // Kept after it ran while the pixels are still as it makes them.
    PixelLoader loader_;
    mutable bool loadPending_ = false;
};

// An off-screen colour target of a fixed size. Cameras with a target texture draw into it and
// it can be drawn like any texture; read its pixels back with RenderBackend::ReadPixels.
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height);
    bool isReadable() const override { return false; }
};

}  // namespace Engine
