#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/Resources.h"
#include "engine/render/Image.h"
#include "engine/render/RenderState.h"

namespace Engine {

enum class FilterMode { Point, Bilinear };

// A picture the renderer can draw. The CPU pixels are kept (they are small at these sizes)
// so a texture can be read, changed and uploaded again, and exist without any backend, as
// in headless tests. Backends upload lazily on first draw and again after Apply().
class Texture : public Asset {
public:
    Texture() = default;
    explicit Texture(Image image);
    Texture(int width, int height, Color32 fill = Color32(0, 0, 0, 0));
    ~Texture() override;

    virtual int width() const { return image_.width(); }
    virtual int height() const { return image_.height(); }
    // False for render targets, whose pixels live on the backend (read them back through it).
    virtual bool isReadable() const { return true; }

    const Image& image() const { return image_; }
    Color32 GetPixel(int x, int y) const { return image_.GetPixel(x, y); }
    void SetPixel(int x, int y, Color32 c) { image_.SetPixel(x, y, c); }
    void SetPixels(Image image) { image_ = std::move(image); }
    // Marks the pixels changed so backends upload them again.
    void Apply() { ++version_; }
    uint64_t version() const { return version_; }

    FilterMode filterMode = FilterMode::Bilinear;

    // Backend-side copies, one per colour effect; owned and interpreted by the backend that made
    // them (owner). Not for general use.
    struct NativeSlot {
        const void* owner = nullptr;
        uint64_t version = 0;
        std::shared_ptr<void> handle;
    };
    NativeSlot& native(ColorEffect e) const { return native_[static_cast<size_t>(e)]; }

protected:
    Image image_;
    uint64_t version_ = 1;
    mutable std::array<NativeSlot, 3> native_;
};

// An off-screen colour target of a fixed size. Cameras with a target texture draw into it and
// it can be drawn like any texture; read its pixels back with RenderBackend::ReadPixels.
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height);
    int width() const override { return width_; }
    int height() const override { return height_; }
    bool isReadable() const override { return false; }

private:
    int width_, height_;
};

}  // namespace Engine
