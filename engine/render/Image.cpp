/*
 * Pixels sit row by row in one vector, with (x, y) at y * width_ + x, and the methods here rely on
 * that vector holding width_ * height_ entries. Single-pixel access checks its coordinates, while
 * Crop and Blit clip a rectangle first and then copy whole rows unchecked.
 */
#include "engine/render/Image.h"

#include <algorithm>

namespace Engine {

Image::Image(int width, int height, Color32 fill)
    : width_(std::max(0, width)), height_(std::max(0, height)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_), fill) {
    // One zero side makes both sides 0, so a 5 x 0 picture compares equal to a default-constructed
    // one.
    if (width_ == 0 || height_ == 0) {
        width_ = height_ = 0;
        pixels_.clear();
    }
}

Color32 Image::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color32(0, 0, 0, 0);
    return pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

void Image::SetPixel(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] = c;
}

void Image::Fill(Color32 c) { std::fill(pixels_.begin(), pixels_.end(), c); }

Image Image::Crop(const RectInt& r) const {
    RectInt c = RectInt::Intersect(r, {0, 0, width_, height_});
    Image out(c.width, c.height);
    for (int y = 0; y < out.height_; ++y)
        std::copy_n(&pixels_[static_cast<size_t>(c.y + y) * width_ + c.x], c.width,
                    &out.pixels_[static_cast<size_t>(y) * out.width_]);
    return out;
}

void Image::Blit(const Image& src, int x, int y) {
    RectInt dst = RectInt::Intersect({x, y, src.width_, src.height_}, {0, 0, width_, height_});
    for (int row = 0; row < dst.height; ++row) {
        // Maps the clipped row back into src. With x = -3 the copy lands at column 0 and sx is 3,
        // so the three columns hanging off the left are skipped.
        int sy = dst.y + row - y, sx = dst.x - x;
        std::copy_n(&src.pixels_[static_cast<size_t>(sy) * src.width_ + sx], dst.width,
                    &pixels_[static_cast<size_t>(dst.y + row) * width_ + dst.x]);
    }
}

Image Image::FlippedVertically() const {
    Image out(width_, height_);
    for (int y = 0; y < height_; ++y)
        std::copy_n(&pixels_[static_cast<size_t>(height_ - 1 - y) * width_], width_,
                    &out.pixels_[static_cast<size_t>(y) * width_]);
    return out;
}

}  // namespace Engine
