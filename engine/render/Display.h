#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/ArtPipeline.h"
#include "engine/render/DrawContext.h"
#include "engine/render/DrawRecording.h"
#include "engine/render/FrameSignature.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/ShapeCache.h"
#include "engine/render/SolidAreas.h"
#include "engine/render/TextCache.h"

namespace Engine {

class Camera;
class World;

enum class DisplayBackend {
    Sdl,    // a window with SDL's renderer (hardware where present)
    Null,   // no output at all
};

struct DisplayOptions {
    DisplayBackend backend = DisplayBackend::Sdl;
    int width = 540, height = 960;
    bool resizable = true;
    bool hidden = false;
    bool forceSoftware = false;
    bool vsync = true;
    std::string title = "Merge Crates";
    float maxAspect = 0.0f;        // see SdlBackendOptions
    float minAspect = 0.0f;        // see SdlBackendOptions
    bool fitScreen = false;
    bool requireDisplay = false;
};

// The window and its frame: owns the backend and the text and shape caches, and draws every
// enabled camera in the world's Render phase, then presents. One exists at a time.
// Per camera: clear, world renderers of the camera's layers in sort order, then the drawers
// (the UI toolkit registers one) in ascending order.
// Each frame is drawn through a FrameSignature; one that draws exactly what is on screen is not
// presented, and nothing is drawn while the world is paused (a hidden window). A presented frame
// keeps the world awake for the next one, and before the world rests the display checks that what
// is on screen is still what would be drawn. framesDrawn counts presented frames.
class Display {
public:
    explicit Display(const DisplayOptions& options = {});
    // Takes a ready backend (tests: an SdlBackend drawing off-screen, or a NullBackend).
    explicit Display(std::unique_ptr<RenderBackend> backend);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    static Display& Get();   // raises RenderError when there is none
    static bool Exists();

    RenderBackend& backend() { return *backend_; }
    TextCache& texts() { return texts_; }
    ShapeCache& shapes() { return shapes_; }
    SolidAreas& solidAreas() { return solidAreas_; }

    // Window pixels per UI canvas unit (window width / 1080).
    float uiScale() const;

    // Hooks RenderFrame into the world's Render phase (done by the constructors when a world
    // exists); detached again on destruction.
    void Attach(World& world);
    void Detach();

    using Drawer = std::function<void(const DrawContext&)>;
    int AddDrawer(int order, Drawer drawer);
    void RemoveDrawer(int id);

    // Draws every enabled camera in depth order, then presents unless nothing changed.
    void RenderFrame();
    // Whether the frame drawn now would differ from the one on screen: drawn for its signature
    // only, nothing is rasterised or presented. The world asks this before the loop rests.
    bool ShownFrameStale();
    // Draws one camera into its target (used by Camera::Render for captures). What it drew may
    // be on screen, so the next frame is drawn whatever its signature.
    void RenderCamera(const Camera& camera);

    // The next frame is drawn even if unchanged (window exposed or resized, pixels lost).
    void Invalidate() { invalid_ = true; }
    // Presents every frame, changed or not.
    void redrawEveryFrame(bool on) { redrawAlways_ = on; }
    long framesDrawn() const { return framesDrawn_; }
    long framesSkipped() const { return framesSkipped_; }
    // The window area the last drawn frame was limited to (nullopt: the whole frame). A frame
    // that differs from the one on screen only in part is drawn only there, where the renderer
    // keeps its last frame (the software renderer does).
    const std::optional<RectInt>& lastFrameArea() const { return lastArea_; }
    // The areas of the last part frame (none after a whole frame).
    const std::vector<RectInt>& lastFrameAreas() const { return lastAreas_; }
    // Whole frames always (for comparing the two ways of drawing).
    void drawWholeFrames(bool on) { wholeFrames_ = on; }
    // Called after each drawn frame (after Present).
    std::function<void()> onFrameDrawn;

    // Rasterises (or reads from the cache) the art at the UI scale and registers the atlases.
    ArtReport LoadArt(const std::filesystem::path& sourceDir, const std::filesystem::path& cacheDir);
    // The same, each atlas on its first use; a missing cache entry is made by the art process
    // maker when one is given (see ArtOptions::maker).
    void DeferArt(const std::filesystem::path& sourceDir, const std::filesystem::path& cacheDir,
                  const std::filesystem::path& maker = {});

private:
    void Init();
    // ShownFrameStale, keeping the look's calls in probe_ (empty when it answers early).
    bool Probe();
    void DrawFrame(RenderBackend& b);
    void DrawCamera(const Camera& camera, RenderBackend& b);
    std::unique_ptr<RenderBackend> backend_;
    TextCache texts_;
    ShapeCache shapes_;
    SolidAreas solidAreas_;
    struct DrawerEntry {
        int id;
        int order;
        Drawer fn;
    };
    std::vector<DrawerEntry> drawers_;
    int nextDrawerId_ = 1;
    World* world_ = nullptr;
    int hookId_ = -1;
    int staleCheckId_ = -1;
    bool invalid_ = true;
    bool redrawAlways_ = false;
    uint64_t signature_ = 0;
    // The drawing steps of the frame on screen and of the last look at the coming one; a list
    // is usable only when nothing in its frame was drawn through a texture or read back.
    std::vector<FrameSignature::Mark> shownMarks_, probeMarks_;
    DrawRecording probe_;
    uint64_t probeSignature_ = 0;
    bool shownMarksUsable_ = false, probeMarksUsable_ = false;
    std::optional<RectInt> lastArea_;
    std::vector<RectInt> lastAreas_;
    bool wholeFrames_ = false;
    long framesDrawn_ = 0;
    long framesSkipped_ = 0;
};

}  // namespace Engine
