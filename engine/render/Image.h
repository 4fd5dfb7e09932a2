#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/RectInt.h"

namespace Engine {

// A CPU picture of straight-alpha RGBA pixels. Row 0 is the top row (the order SDL, PNG and
// the drawing API use); callers that think bottom-up flip y themselves.
class Image {
public:
    Image() = default;
    // A width x height picture filled with one colour. Negative sizes count as 0.
    Image(int width, int height, Color32 fill = Color32(0, 0, 0, 0));

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }

    // Out-of-range reads give transparent black; out-of-range writes are ignored.
    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 c);
    void Fill(Color32 c);

    // The pixels of a rectangle (clipped to the picture).
    Image Crop(const RectInt& r) const;
    // Copies src into this picture with its top-left corner at (x, y), clipped, no blending.
    void Blit(const Image& src, int x, int y);
    // Same picture upside down.
    Image FlippedVertically() const;

    std::vector<Color32>& pixels() { return pixels_; }
    const std::vector<Color32>& pixels() const { return pixels_; }

    bool operator==(const Image& o) const = default;

private:
    int width_ = 0, height_ = 0;
    std::vector<Color32> pixels_;
};

}  // namespace Engine
