#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Rect.h"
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
class Transform;
class World;
class WorldRenderer;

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
// A frame in which only world renderers changed (their fields or their transforms, the UI and
// the cameras untouched, as the change journal and the renderers' look numbers tell) is drawn
// from the calls of the frame on screen, with only the changed renderers drawn again: a moving
// sprite costs its own calls, not a walk of the whole scene.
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
    // A tracked drawer's calls change only with what the change journal notes (as the UI's do);
    // while an untracked one is there, every frame takes a whole look.
    int AddDrawer(int order, Drawer drawer, bool tracked = false);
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
    // Frames drawn from the last frame's calls with only the changed renderers drawn again.
    long framesQuick() const { return framesQuick_; }
    // Each such frame is checked against a whole look at the scene and raises RenderError when
    // the two differ (a change the journal missed). On when ENGINE_CHECK_QUICK_FRAMES is set.
    void checkQuickFrames(bool on) { checkQuick_ = on; }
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
    // Draws a frame from the shown frame's calls if only world renderers changed; false when
    // the frame needs a whole look.
    bool QuickFrame();
    // Fills cameras and the renderers that changed (indices in the plan's list).
    bool QuickFrameAllowed(std::vector<const Camera*>& cameras, std::vector<size_t>& changed);
    // The areas in which two frames' steps differ, when they are small enough to draw a part
    // frame in (nullopt: draw the whole frame).
    std::optional<std::vector<RectInt>> PartFrameAreas(const std::vector<FrameSignature::Mark>& before,
                                                       const std::vector<FrameSignature::Mark>& after) const;
    void CheckQuickFrame();
    void FinishFrame(const std::optional<std::vector<RectInt>>& areas);
    std::unique_ptr<RenderBackend> backend_;
    TextCache texts_;
    ShapeCache shapes_;
    SolidAreas solidAreas_;
    struct DrawerEntry {
        int id;
        int order;
        Drawer fn;
        bool tracked = false;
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
    // The calls of the last look, and of the frame on screen when it was drawn from a look.
    std::unique_ptr<DrawRecording> probe_, shown_;
    uint64_t probeSignature_ = 0;
    bool signatureKnown_ = false;  // signature_ is the shown frame's (not after a quick frame)

    // What a frame was drawn from, for drawing the next from it: per camera its look, per world
    // renderer its look number, and each renderer's calls in the shown frame's list.
    struct CameraLook {
        const Camera* camera = nullptr;
        uint64_t transform = 0;
        float pixelMapping[10] = {};
        Rect rect;
        float depth = 0, orthographicSize = 0, fitWidth = 0;
        uint32_t cullingMask = 0;
        int clearFlags = 0;
        Color background;
        const void* target = nullptr;
        int commandBuffers = 0;
        RectInt viewport;
        bool operator==(const CameraLook&) const;
    };
    struct PlanItem {
        size_t renderer = 0;  // index in the renderer list
        size_t camera = 0;    // index in the camera list
        size_t firstStep = 0, steps = 0, firstMark = 0;
        std::optional<RectInt> clip;
        std::vector<std::pair<int, uint64_t>> sortKey;
        float z = 0;
        int next = -1;  // the renderer's item for a later camera
        std::vector<std::shared_ptr<const Object>> held;  // pictures of calls drawn again since
    };
    struct Plan {
        bool valid = false;
        uint64_t structure = 0, looks = 0, textures = 0, resources = 0, drawers = 0;
        int width = 0, height = 0;
        std::vector<CameraLook> cameras;
        std::vector<WorldRenderer*> renderers;
        std::vector<uint64_t> hashes;
        std::vector<int> firstItem;  // per renderer, -1 when no camera drew it
        std::vector<PlanItem> items;
    };
    static CameraLook LookOf(const Camera& camera);
    // Whether a renderer's bounds reach the camera's view (what is drawn at all).
    static bool InView(const Bounds& bounds, const Rect& view);
    Plan plan_, next_;
    // While a look is taken: where DrawCamera notes the items of next_.
    FrameSignature* lookSig_ = nullptr;
    size_t lookCamera_ = 0;
    DrawRecording scratch_;
    std::vector<FrameSignature::Mark> scratchMarks_, oldMarks_, newMarks_;
    struct Redrawn {
        size_t item, firstStep, steps, firstMark;  // its new calls in scratch_ and newMarks_
    };
    std::vector<Redrawn> redrawn_;
    std::vector<size_t> quickChanged_;
    std::vector<const Camera*> quickCameras_;
    uint64_t drawersVersion_ = 0;
    bool checkQuick_ = false;
    long framesQuick_ = 0;
    bool shownMarksUsable_ = false, probeMarksUsable_ = false;
    std::optional<RectInt> lastArea_;
    std::vector<RectInt> lastAreas_;
    bool wholeFrames_ = false;
    long framesDrawn_ = 0;
    long framesSkipped_ = 0;
};

}  // namespace Engine
