/*
 * Holds a picture whose pixels may be in memory, in a backend's copy reached through a reader, or
 * still to be made by a loader. Reads fetch them from wherever they are, and the size stays known
 * throughout. Const methods move between these states, so a reference from image() shows an empty
 * picture once the pixels are released or unloaded.
 */
#include "engine/render/Texture.h"

#include "engine/core/Log.h"

namespace Engine {

Texture::Texture(Image image) : image_(std::move(image)), width_(image_.width()), height_(image_.height()) {}
Texture::Texture(int width, int height, Color32 fill)
    : image_(width, height, fill), width_(image_.width()), height_(image_.height()) {}
Texture::Texture(int width, int height, PixelLoader load)
    : width_(width > 0 ? width : 0), height_(height > 0 ? height : 0), loader_(std::move(load)), loadPending_(!!loader_) {}
Texture::~Texture() = default;

const Image& Texture::image() const {
    BringBackPixels();
    return image_;
}

Image Texture::ReadArea(const RectInt& area) const {
    if (loadPending_ && !keepPixels) {
        // Made for this read only: a picture read in part (to cut or resize it) is not held whole.
        LoadPixels();
        Image out = image_.Crop(area);
        image_ = Image();
        loadPending_ = true;
        return out;
    }
    // Does work only for a pending texture with keepPixels set, whose whole picture then stays in
    // memory.
    LoadPixels();
    if (!reader_) return image_.Crop(area);
    RectInt r = RectInt::Intersect(area, {0, 0, width_, height_});
    if (r.empty()) return Image();
    Image out = reader_(r);
    if (out.width() == r.width && out.height() == r.height) return out;
    Log::Error("Texture: the renderer's copy of a released picture is gone; reading it as transparent");
    return Image(r.width, r.height);
}

void Texture::SetPixel(int x, int y, Color32 c) {
    // The pixels must be fetched before the loader is dropped, since a pending picture still needs
    // it.
    BringBackPixels();
    loader_ = nullptr;  // it would make the picture as it was before this change
    image_.SetPixel(x, y, c);
}

// The whole picture is replaced, so the old pixels are not fetched first, and the size may change.
void Texture::SetPixels(Image image) {
    reader_ = nullptr;
    loader_ = nullptr;
    loadPending_ = false;
    image_ = std::move(image);
    width_ = image_.width();
    height_ = image_.height();
}

void Texture::ReleasePixels(PixelReader reader) const {
    // An empty image_ also covers pixels that are already released or not yet loaded.
    if (keepPixels || !reader || image_.empty()) return;
    reader_ = std::move(reader);
    image_ = Image();
}

bool Texture::UnloadPixels() const {
    if (loadPending_) return true;
    // A loader still present means the pixels are unchanged since it made them; SetPixel and
    // SetPixels clear it.
    if (!loader_ || keepPixels) return false;
    reader_ = nullptr;
    image_ = Image();
    loadPending_ = true;
    return true;
}

void Texture::LoadPixels() const {
    if (!loadPending_) return;
    loadPending_ = false;
    image_ = loader_();
    if (image_.width() != width_ || image_.height() != height_) {
        Log::Error("Texture: a picture loaded at another size than expected; reading it as transparent");
        image_ = Image(width_, height_);
    }
}

void Texture::BringBackPixels() const {
    LoadPixels();
    if (!reader_) return;
    PixelReader reader = std::move(reader_);
    // A moved-from std::function has an unspecified state, and reader_ being null is what marks
    // the pixels as in memory.
    reader_ = nullptr;
    image_ = reader({0, 0, width_, height_});
    if (image_.width() != width_ || image_.height() != height_) {
        Log::Error("Texture: the renderer's copy of a released picture is gone; reading it as transparent");
        image_ = Image(width_, height_);
    }
}

// Only the size is set; image_ stays empty.
RenderTexture::RenderTexture(int width, int height) {
    width_ = width > 0 ? width : 0;
    height_ = height > 0 ? height : 0;
}

}  // namespace Engine
