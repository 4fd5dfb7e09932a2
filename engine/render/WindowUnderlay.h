#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/RectInt.h"

namespace Engine {

// One draw into the window as the underlay tells draws apart: what it was given, as given, so
// telling two apart costs no rounding.
struct UnderlayDraw {
    uint64_t texture = 0, version = 0;  // texture 0: a solid fill
    int effect = 0, blend = 0;
    float src[4] = {}, dst[4] = {}, colour[4] = {};
    float angle = 0.0f;
    bool flipX = false, flipY = false;
    std::optional<RectInt> clip;
    RectInt reach;  // the drawing-area pixels it can change, and more
    bool operator==(const UnderlayDraw&) const = default;
};

// The layers that stay as they were under something that moves. In a part frame, the first draws
// that reach the frame's areas are held back as long as they repeat the draws of the frame before
// (or of the copy kept); then they are composed once into a picture a little larger than the areas,
// and the next frames copy that picture into their areas in one pass instead of drawing those
// layers again. The picture is exact: it is drawn by the same row loops as the window, and its
// first draw replaces every pixel of it. It is kept for the draws it was made of, and only while
// those are the same (texture and its version, source, place, colour, clip, blending) in the same
// order.
struct WindowUnderlay {
    // Pixels around the areas the picture covers, so a sprite moving a little stays within it.
    static constexpr int kMargin = 32;
    static constexpr long kMaxPixels = 1L << 17;
    static constexpr size_t kMaxRecorded = 4096;
    static constexpr RectInt kEverywhere{-(1 << 28), -(1 << 28), 1 << 29, 1 << 29};

    // A held draw as the backend draws it: a texture area copied or blended at its own size.
    struct Held {
        UnderlayDraw draw;
        std::shared_ptr<void> native;  // keeps the texture's pixels even if the texture goes
        RectInt src, dst;
        bool replace = false;  // copied rather than blended
    };

    // The window's draws of the frame before and of this one.
    std::vector<UnderlayDraw> previous, current;
    size_t previousAt = 0;  // the next draw of the frame before to compare with
    bool started = false, holding = false, againstPicture = false;
    RectInt region;  // this frame's: the draws that reach it are held
    RectInt interest;  // this frame's draws that reach it are recorded
    std::vector<Held> held;

    // The picture: the result of its draws over its area, in the window's pixel layout.
    std::vector<UnderlayDraw> draws;
    RectInt area, content;
    std::vector<uint8_t> pixels;
    long copies = 0;  // frames it served

    void NextFrame() {
        previous.swap(current);
        current.clear();
        previousAt = 0;
        started = holding = againstPicture = false;
        held.clear();
    }
    void Drop() {
        draws.clear();
        area = {};
    }
    // Whether a draw that reaches the region repeats the picture's next draw or the next draw of
    // the frame before that reached the region. Once it differs from the picture's, only the
    // frame before counts: the draws held then make a new picture.
    bool Repeats(const UnderlayDraw& d) {
        const UnderlayDraw* before = NextPrevious();
        if (againstPicture && !(held.size() < draws.size() && draws[held.size()] == d)) againstPicture = false;
        return againstPicture || (before && *before == d);
    }
    // Passes over the frame before's draw that matches a draw of this frame not held.
    void SkipPrevious() { NextPrevious(); }
    const UnderlayDraw* NextPrevious() {
        while (previousAt < previous.size() && RectInt::Intersect(previous[previousAt].reach, region).empty())
            ++previousAt;
        return previousAt < previous.size() ? &previous[previousAt++] : nullptr;
    }
    // The picture holds exactly the held draws.
    bool Serves() const {
        if (held.size() != draws.size()) return false;
        for (size_t i = 0; i < held.size(); ++i)
            if (!(held[i].draw == draws[i])) return false;
        return true;
    }
};

}  // namespace Engine
