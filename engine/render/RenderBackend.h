#pragma once
#include <optional>
#include <vector>
#include <span>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/render/Image.h"
#include "engine/render/RectInt.h"
#include "engine/render/RenderState.h"
#include "engine/render/Texture.h"

namespace Engine {

// One textured (or, with no texture, solid) quad. All coordinates are pixels with y downward:
// src in the texture, dst in the current target.
struct Quad {
    const Texture* texture = nullptr;
    Rect src;                 // empty (zero size) means the whole texture
    Rect dst;
    Color color = Color::white();
    float angle = 0.0f;       // degrees, clockwise on screen, about the pivot
    Vector2 pivot{0.5f, 0.5f};  // within dst, 0..1 from its top-left corner
    bool flipX = false, flipY = false;
};

// A vertex of free-form geometry: position in target pixels (y down), uv 0..1 in the texture.
// Geometry is slow on the software renderer; prefer quads of cached textures.
struct Vertex {
    Vector2 position;
    Color32 color;
    Vector2 uv;
};

// Counters of the current frame, reset by BeginFrame.
struct FrameStats {
    int draws = 0;        // quads and geometry batches submitted
    int uploads = 0;      // textures (re)uploaded
    int targetSwitches = 0;
};

struct DrawPiece;
// Where a piece began in each layer of a backend (see BeginPiece).
struct PieceStart {
    size_t marks = 0, steps = 0, vertices = 0, indices = 0;
    int draws = 0;
};

// What a renderer can do; the SDL2 backend draws, the Null backend only counts.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    virtual std::string name() const = 0;
    // Size of the window's drawable area in pixels (the headless size for Null).
    virtual int width() const = 0;
    virtual int height() const = 0;

    // Starts a frame: resets the stats, the target (window) and the clip.
    virtual void BeginFrame();
    // Limits the next window frame (set before BeginFrame) to an area: outside it the window
    // keeps what the last presented frame showed, and every clip is narrowed to it. Answers
    // false when this renderer cannot keep its last frame, and the whole frame must be drawn.
    // nullopt draws whole frames again.
    bool SetFrameArea(const std::optional<RectInt>& area) {
        return area ? SetFrameAreas(std::vector<RectInt>{*area}) : SetFrameAreas(std::nullopt);
    }
    // The same with several areas that do not overlap (none: nothing is drawn).
    virtual bool SetFrameAreas(const std::optional<std::vector<RectInt>>& areas) { return !areas; }
    // In a part frame (after BeginFrame): an unturned quad whose rectangle, grown by four pixels
    // on each side, misses this rectangle changes nothing in the frame, so it need not be given.
    // nullopt: any call may matter.
    virtual std::optional<RectInt> PartFrameReach() { return std::nullopt; }
    // A picture a call of the frame draws, though the call was not given (it reaches nothing
    // that changes): it is on screen still, so what the backend keeps of it stays. Asked for
    // only in the frames where notesStillShown() says so (a backend that keeps pictures by
    // their last use needs it once in a while, not in every frame).
    virtual void StillShown(const Texture* /*texture*/, ColorEffect /*effect*/) {}
    virtual bool notesStillShown() const { return false; }
    // Shows the window's frame (nothing for Null or when drawing only off-screen).
    virtual void Present() = 0;

    // Draws into the texture from now on; null means the window.
    virtual void SetTarget(RenderTexture* target) = 0;
    RenderTexture* target() const { return target_; }
    int targetWidth() const;
    int targetHeight() const;

    // Clears the whole current target, ignoring the clip.
    virtual void Clear(Color color) = 0;
    // Restricts drawing to a rectangle of the current target; nullopt draws everywhere.
    virtual void SetClip(const std::optional<RectInt>& clip) = 0;
    const std::optional<RectInt>& clip() const { return clip_; }

    virtual void Draw(const Quad& quad, const RenderState& state = {}) = 0;
    virtual void DrawGeometry(const Texture* texture, std::span<const Vertex> vertices,
                              std::span<const int> indices, const RenderState& state = {}) = 0;

    // Draws a sprite area in nine parts: the corners keep their size (border in texture pixels:
    // left, top, right, bottom, each scaled by borderScale), the edges stretch along one axis and the
    // centre stretches both ways (left out when fillCenter is false). No rotation.
    void DrawSliced(const Texture* texture, const Rect& src, float left, float top, float right,
                    float bottom, const Rect& dst, float borderScale, Color color,
                    const RenderState& state = {}, bool fillCenter = true);

    // Pieces: a backend that only keeps what it is given (a recording, and a frame's look over
    // one) can hand back the calls made between BeginPiece and EndPiece, and take them again in
    // a later frame with PutPiece, standing for the same calls made at that point. A piece holds
    // quads and geometry only, drawn into the window. The others answer false: draw instead.
    virtual bool BeginPiece(PieceStart& /*start*/) { return false; }
    virtual bool EndPiece(const PieceStart& /*start*/, DrawPiece& /*out*/) { return false; }
    virtual bool PutPiece(const DrawPiece& /*piece*/) { return false; }

    // Reads pixels of the current target (clipped to it). Null gives transparent black.
    virtual Image ReadPixels(const RectInt& rect) = 0;
    Image ReadPixels() { return ReadPixels({0, 0, targetWidth(), targetHeight()}); }

    const FrameStats& stats() const { return stats_; }

protected:
    RenderTexture* target_ = nullptr;
    std::optional<RectInt> clip_;
    FrameStats stats_;
};

}  // namespace Engine
