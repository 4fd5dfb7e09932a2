#pragma once

namespace Tavix {

enum class AnchorHorizontal { Left = 0, Center = 1, Right = 2 };
enum class AnchorVertical { Top = 0, Middle = 1, Bottom = 2 };

// A region of a picture by size, anchor and offset, all as fractions.
struct ScreenShotOption {
    float width = 0.6f;
    float height = 0.4f;
    AnchorHorizontal anchorX = AnchorHorizontal::Center;
    float offsetX = 0.0f;
    AnchorVertical anchorY = AnchorVertical::Middle;
    float offsetY = 0.0f;
};

// A pixel rectangle with (0, 0) at the bottom-left corner.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const PixelRect&) const = default;
};

struct ScreenShotOptionExtension final {
    ScreenShotOptionExtension() = delete;
    // The region kept from a w x h picture; offsets are fractions of the whole picture.
    static PixelRect Crop(const ScreenShotOption& option, int w, int h);
    // Where an overlay of natural size iw x ih goes on a bw x bh picture; offsets are fractions of
    // the free space, pointing inward from the anchored edge.
    static PixelRect Place(const ScreenShotOption& option, int bw, int bh, int iw, int ih);
};

}  // namespace Tavix
