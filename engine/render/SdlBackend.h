#pragma once
#include <cstdint>
#include <memory>

#include "engine/render/RenderBackend.h"
#include "engine/render/WindowUnderlay.h"

struct SDL_Rect;
struct SDL_Surface;
struct SDL_FRect;

namespace Engine {

struct SdlBackendOptions {
    int width = 540, height = 960;
    bool resizable = true;
    bool hidden = false;          // no visible window
    bool forceSoftware = false;   // the software renderer even where hardware exists
    bool vsync = true;
    std::string title = "Merge Crates";
    // When positive, the drawing area is at most this wide for its height (width / height): a
    // wider window shows it whole and centred, with black bars at the sides.
    float maxAspect = 0.0f;
    // When positive, the drawing area is at least this wide for its height: a taller window
    // shows it whole and centred, with black bars above and below.
    float minAspect = 0.0f;
    // Scales the first window down, keeping its shape, until it fits the screen's usable area.
    bool fitScreen = false;
    // Refuses (RenderError) SDL's dummy and offscreen drivers unless SDL_VIDEODRIVER names them:
    // SDL picks one by itself when there is no display.
    bool requireDisplay = false;
};

// SDL2 window with an SDL_Renderer: hardware accelerated where present, the software renderer
// otherwise. Under SDL_VIDEODRIVER=dummy or offscreen it always takes the software renderer and
// disables framebuffer acceleration (SDL would otherwise load Mesa for nothing).
class SdlBackend : public RenderBackend {
public:
    explicit SdlBackend(const SdlBackendOptions& options = {});
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    std::string name() const override;  // "sdl:<renderer name>"
    void BeginFrame() override;
    // The drawing area (the whole window unless the aspect limits leave bars).
    int width() const override;
    int height() const override;
    // The drawing area in window pixels, y down.
    RectInt contentRect() const;
    bool isSoftware() const;

    void Present() override;
    // The software renderer draws straight into the window's surface, which keeps its pixels
    // from one present to the next, so it can draw a frame in part.
    bool SetFrameAreas(const std::optional<std::vector<RectInt>>& areas) override;
    std::optional<RectInt> PartFrameReach() override;
    void StillShown(const Texture* texture, ColorEffect effect) override;
    bool notesStillShown() const override;
    void SetTarget(RenderTexture* target) override;
    void Clear(Color color) override;
    void SetClip(const std::optional<RectInt>& clip) override;
    void Draw(const Quad& quad, const RenderState& state = {}) override;
    void DrawGeometry(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                      const RenderState& state = {}) override;
    Image ReadPixels(const RectInt& rect) override;
    using RenderBackend::ReadPixels;

    // Resized copies of scaled texture areas held (software renderer).
    size_t resizedCopies() const;
    // Part frames whose unchanged layers were copied from the kept picture of them.
    long underlayCopies() const { return underlay_.copies; }
    // Texture areas whose opacity is remembered (software renderer).
    size_t opaqueAreasKnown() const;
    // A picture's upload not drawn for this many frames is let go when its pixels can be had
    // without it: kept in memory, or made again by the texture's loader (then they go too).
    static constexpr uint64_t kUploadKeepFrames = 1200;
    // Frames between the notes that pictures of calls a part frame left out are on screen still.
    static constexpr uint64_t kStillShownFrames = 60;
    // Uploads of pictures held, and those let go so far for not being drawn.
    size_t uploadsHeld() const;
    long uploadsDropped() const;

    // The SDL_Window* (as void* to keep SDL out of the header), for input and device code.
    void* nativeWindow() const;

    struct Context;

private:
    void* Upload(const Texture& texture, ColorEffect effect);
    // Lets the texture drop its CPU pixels once this renderer holds a readable copy of them.
    void ReleasePixels(const Texture& texture);
    // Lets go of the uploads not drawn for kUploadKeepFrames whose pixels can be had without them.
    void DropUnusedUploads();
    void UseContentViewport();
    const Texture* ScaledCopy(const Texture& texture, const SDL_Rect& src, SDL_FRect& dst);
    // The window's clear is held back until something else draws: a first copy that covers the
    // whole cleared area makes it unneeded.
    void ClearNow(Color color);
    void FlushClear();
    // The part of the window (drawing-area pixels) a draw can change: its rectangle within the
    // clip and the part frame.
    RectInt WindowDrawArea(const RectInt& dst) const;
    bool CoversPendingClear(const RectInt& dst) const;
    // Whether every pixel of a texture's area is opaque (software renderer; remembered).
    bool OpaqueArea(const Texture& texture, void* native, const SDL_Rect& src);
    // Blends a colour over part of the window straight in its surface (software renderer only):
    // several times faster than SDL's own loop, with the same result. False when it cannot.
    bool BlendFillWindow(const RectInt& dst, Color32 c);
    // Sets part of the window to a colour straight in its surface, as SDL's fill with no blending
    // (or an opaque one) does. False when it cannot.
    bool SolidFillWindow(const RectInt& dst, Color32 c);
    // Blends (or copies, when not blend) a texture area drawn at its own size into the window
    // straight in its surface, as SDL would (software renderer, window in the textures' channel
    // order). False when it cannot.
    // tint: red, green, blue and alpha to multiply the texture by (blending only), or null.
    bool CopyWindow(void* native, const SDL_Rect& src, const RectInt& dst, bool blend, const uint8_t* tint = nullptr);
    // The same at another size (a zoom passing through, particles): each window pixel is
    // filtered from the source pixels around its centre (the nearest one for point textures),
    // wherever the clip or the frame's areas cut the draw, so a part frame shows what a whole
    // one does. Blends tinted by tint, or copies.
    bool ScaleWindow(void* native, const SDL_Rect& src, const RectInt& dst, bool blend, const uint8_t tint[4],
                     bool nearest);
    // Hands the clip to SDL if it changed since: called just before SDL draws.
    void ApplyClip();
    // The mask SDL's copy of a texture pixel into the window keeps (all of it for a blend), or
    // nothing when the backend cannot write the window's pixels itself.
    std::optional<uint32_t> WindowKeep(bool blend) const;
    // Before a draw at where: the pending clear is dropped when the draw replaces all it would set.
    void SettleClear(bool replaces, const RectInt& where);
    // Records a window draw for the underlay and holds it back when the underlay may serve it
    // (true: nothing more to do for it now).
    bool HoldForUnderlay(const Quad& quad, const RenderState& state);
    void StartUnderlay();
    // How this frame's underlay starts (StartUnderlay applies it).
    struct UnderlayStart {
        bool any = false, againstPicture = false, holding = false;
        RectInt region, interest;
    };
    UnderlayStart PlanUnderlay() const;
    // The resized copy held for a texture area at another size, if any (touches nothing).
    const Texture* ResizedCopyOf(const Texture& texture, const SDL_Rect& src, const RectInt& dst) const;
    // Draws what the underlay held back: from its picture when that holds just those draws (made
    // now if worth it), else one by one.
    void ResolveUnderlay();
    bool MakeUnderlay();
    void CopyUnderlay();
    void DrawHeld(const WindowUnderlay::Held& held);
    // The window surface's pixels under a draw, flushed and locked for writing (software
    // renderer only). No surface: it cannot be written; surface but not locked: nothing shows.
    struct WindowPixels {
        SDL_Surface* surface = nullptr;
        RectInt area;  // on the surface
        int originX = 0, originY = 0;  // where the drawing area starts on the surface
        bool locked = false;
        uint8_t* at(int x, int y) const;
    };
    WindowPixels LockWindow(const RectInt& dst);
    void UnlockWindow(WindowPixels& w);
    std::shared_ptr<Context> ctx_;
    std::optional<Color> pendingClear_;
    bool sdlClipStale_ = true;
    void DrawInArea(const Quad& quad, const RenderState& state);
    void DrawGeometryInArea(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                            const RenderState& state);
    // A part frame's areas (drawing-area pixels, window only) and the one being drawn in.
    std::vector<RectInt> areas_;
    std::optional<RectInt> frameArea_;
    WindowUnderlay underlay_;
};

}  // namespace Engine
