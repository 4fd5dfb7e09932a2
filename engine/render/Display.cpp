#include "engine/render/Display.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameSignature.h"
#include "engine/render/NullBackend.h"
#include "engine/render/RenderError.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlBackend.h"
#include "engine/render/WorldRenderer.h"

namespace Engine {

namespace {
Display* g_display = nullptr;  // the one window of the process

std::unique_ptr<RenderBackend> MakeBackend(const DisplayOptions& o) {
    if (o.backend == DisplayBackend::Null) return std::make_unique<NullBackend>(o.width, o.height);
    SdlBackendOptions so;
    so.width = o.width;
    so.height = o.height;
    so.resizable = o.resizable;
    so.hidden = o.hidden;
    so.forceSoftware = o.forceSoftware;
    so.vsync = o.vsync;
    so.title = o.title;
    so.maxAspect = o.maxAspect;
    so.minAspect = o.minAspect;
    so.fitScreen = o.fitScreen;
    so.requireDisplay = o.requireDisplay;
    return std::make_unique<SdlBackend>(so);
}
}  // namespace

Display::Display(const DisplayOptions& options) {
    if (g_display) throw RenderError("A display already exists");
    backend_ = MakeBackend(options);
    Init();
}

Display::Display(std::unique_ptr<RenderBackend> backend) : backend_(std::move(backend)) {
    if (g_display) throw RenderError("A display already exists");
    if (!backend_) throw RenderError("A display needs a backend");
    Init();
}

void Display::Init() {
    g_display = this;
    Screen::SetSize(backend_->width(), backend_->height());
    if (World::Exists()) Attach(World::Get());
}

Display::~Display() {
    Detach();
    ArtPipeline::FinishCacheWrites();
    texts_.Clear();
    shapes_.Clear();
    g_display = nullptr;
}

Display& Display::Get() {
    if (!g_display) throw RenderError("No display");
    return *g_display;
}

bool Display::Exists() { return g_display != nullptr; }

float Display::uiScale() const { return static_cast<float>(backend_->width()) / Camera::kUiWidth; }

void Display::Attach(World& world) {
    Detach();
    world_ = &world;
    hookId_ = world.AddPhaseHook(FramePhase::Render, [this] { RenderFrame(); });
    staleCheckId_ = world.AddStaleCheck([this] { return ShownFrameStale(); });
}

void Display::Detach() {
    // A world torn down before the display took its hooks with it.
    if (world_ && World::Exists() && &World::Get() == world_) {
        world_->RemovePhaseHook(hookId_);
        world_->RemoveStaleCheck(staleCheckId_);
    }
    world_ = nullptr;
    hookId_ = staleCheckId_ = -1;
}

int Display::AddDrawer(int order, Drawer drawer) {
    int id = nextDrawerId_++;
    drawers_.push_back({id, order, std::move(drawer)});
    std::stable_sort(drawers_.begin(), drawers_.end(),
                     [](const DrawerEntry& a, const DrawerEntry& b) { return a.order < b.order; });
    return id;
}

void Display::RemoveDrawer(int id) {
    std::erase_if(drawers_, [id](const DrawerEntry& d) { return d.id == id; });
}

void Display::RenderFrame() {
    // A hidden window shows nothing; whatever it showed is drawn again once it is back.
    if (world_ && world_->paused()) {
        invalid_ = true;
        return;
    }
    texts_.NextFrame();
    // An unchanged frame is told apart without touching the backend: a batching renderer keeps
    // what it is given until the next present, so the draws of every frame left unshown would all
    // run at once in the next shown one.
    const bool whole = invalid_ || redrawAlways_;
    if (!whole && !Probe()) {
        probe_.Reset();
        ++framesSkipped_;
        return;
    }
    // The look just taken is this frame: its calls are drawn instead of walking the scene again.
    const bool replay = !whole && probe_.replayable();
    Screen::SetSize(backend_->width(), backend_->height());
    // Only what changed since the frame on screen is drawn again, when the steps of both frames
    // are known and the change is small enough to be worth it.
    std::optional<std::vector<RectInt>> areas;
    if (!whole && !wholeFrames_ && shownMarksUsable_ && probeMarksUsable_) {
        constexpr size_t kMaxAreas = 4;
        std::vector<RectInt> changed = FrameSignature::ChangedAreas(shownMarks_, probeMarks_, kMaxAreas);
        const long all = static_cast<long>(backend_->width()) * backend_->height();
        long sum = 0;
        for (const RectInt& r : changed) sum += static_cast<long>(r.width) * r.height;
        if (sum * 2 < all) areas = std::move(changed);
    }
    if (areas && !backend_->SetFrameAreas(areas)) areas.reset();
    backend_->BeginFrame();
    if (replay) {
        // The same calls as the look's, so its number and steps are this frame's.
        probe_.Replay(*backend_);
        signature_ = probeSignature_;
        shownMarks_.swap(probeMarks_);
        shownMarksUsable_ = probeMarksUsable_;
        probeMarksUsable_ = false;
    } else {
        FrameSignature sig(*backend_, std::move(shownMarks_));
        DrawFrame(sig);
        signature_ = sig.value();
        shownMarks_ = sig.TakeMarks();
        shownMarksUsable_ = !sig.offscreen() && !sig.readBack();
    }
    probe_.Reset();  // lets go of the pictures it held
    invalid_ = false;
    backend_->Present();
    if (areas) backend_->SetFrameAreas(std::nullopt);
    lastArea_.reset();
    if (areas) {
        RectInt bounds;
        for (const RectInt& r : *areas) bounds = RectInt::Union(bounds, r);
        lastArea_ = bounds;
    }
    lastAreas_ = areas ? *areas : std::vector<RectInt>{};
    ++framesDrawn_;
    // What changed in this frame is likely to change again in the next one.
    if (world_) world_->KeepAwake();
    if (onFrameDrawn) onFrameDrawn();
}

bool Display::ShownFrameStale() {
    bool stale = Probe();
    probe_.Reset();
    return stale;
}

bool Display::Probe() {
    if (world_ && world_->paused()) return false;  // drawn again once the window is back
    if (invalid_) return true;
    Screen::SetSize(backend_->width(), backend_->height());
    probe_.Reset();
    probe_.Resize(backend_->width(), backend_->height());
    // The last look's marks are spent (shown or swapped out): their room holds this one's.
    FrameSignature sig(probe_, std::move(probeMarks_));
    DrawFrame(sig);
    probeMarks_ = sig.TakeMarks();
    probeSignature_ = sig.value();
    probeMarksUsable_ = !sig.offscreen() && !sig.readBack();
    return sig.value() != signature_ || sig.readBack();
}

void Display::DrawFrame(RenderBackend& b) {
    auto cams = Camera::allCameras();
    if (cams.empty()) b.Clear(Color::black());
    for (auto* c : cams) DrawCamera(*c, b);
}

void Display::RenderCamera(const Camera& camera) {
    DrawCamera(camera, *backend_);
    invalid_ = true;
}

void Display::DrawCamera(const Camera& camera, RenderBackend& b) {
    RenderTexture* previous = b.target();
    auto previousClip = b.clip();
    b.SetTarget(camera.targetTexture.get());
    RectInt full{0, 0, b.targetWidth(), b.targetHeight()};
    RectInt vp = RectInt::Intersect(camera.viewportPixels(), full);
    if (!vp.empty()) {
        if (camera.clearFlags == CameraClearFlags::SolidColor) {
            if (vp == full) {
                b.Clear(camera.backgroundColor);
            } else {
                Quad q;
                q.dst = Rect(static_cast<float>(vp.x), static_cast<float>(vp.y), static_cast<float>(vp.width),
                             static_cast<float>(vp.height));
                q.color = camera.backgroundColor;
                RenderState replace;
                replace.blend = BlendMode::None;
                b.SetClip(std::nullopt);
                b.Draw(q, replace);
            }
        }
        b.SetClip(vp);
        DrawContext ctx{b, camera, this, vp};

        // World renderers of the camera's layers, in sort order, then farther first.
        struct Item {
            WorldRenderer* r;
            std::vector<std::pair<int, uint64_t>> key;
            float z;
        };
        std::vector<Item> items;
        Rect view = camera.worldRect();
        if (World::Exists()) {
            for (auto* r : World::Get().FindObjectsOfType<WorldRenderer>()) {
                if (r->hostDrawn || !camera.DrawsLayer(r->gameObject()->layer())) continue;
                Bounds bb = r->bounds();
                Rect br = Rect::MinMaxRect(bb.min().x, bb.min().y, bb.max().x, bb.max().y);
                if (br.xMax() < view.x || br.x > view.xMax() || br.yMax() < view.y || br.y > view.yMax()) continue;
                items.push_back({r, r->SortKey(), bb.center.z});
            }
        }
        std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& x) {
            if (a.key != x.key) return a.key < x.key;
            return a.z > x.z;
        });
        for (auto& it : items) {
            std::optional<Rect> clip = it.r->ClipRect();
            if (!clip) {
                it.r->Draw(ctx);
                continue;
            }
            // World y grows upward, drawing y downward.
            Vector3 a = camera.WorldToScreenPoint({clip->x, clip->y, 0});
            Vector3 c = camera.WorldToScreenPoint({clip->xMax(), clip->yMax(), 0});
            const float th = static_cast<float>(camera.targetHeight());
            const int x0 = static_cast<int>(std::lround(std::min(a.x, c.x))), x1 = static_cast<int>(std::lround(std::max(a.x, c.x)));
            const int y0 = static_cast<int>(std::lround(th - std::max(a.y, c.y))), y1 = static_cast<int>(std::lround(th - std::min(a.y, c.y)));
            RectInt px = RectInt::Intersect(vp, {x0, y0, x1 - x0, y1 - y0});
            if (px.empty()) continue;
            b.SetClip(px);
            it.r->Draw(ctx);
            b.SetClip(vp);
        }
        // Copied: a buffer may be removed while the list runs.
        for (auto& cb : camera.GetCommandBuffers(CameraEvent::AfterTransparent)) cb->Execute(ctx);

        for (size_t i = 0; i < drawers_.size(); ++i) {
            // Copied: a drawer may add or remove drawers.
            Drawer fn = drawers_[i].fn;
            fn(ctx);
            b.SetClip(vp);
        }
    }
    b.SetTarget(previous);
    b.SetClip(previousClip);
}

namespace {
ArtOptions ArtAt(float scale, const std::filesystem::path& sourceDir, const std::filesystem::path& cacheDir) {
    ArtOptions o;
    o.sourceDir = sourceDir;
    o.cacheDir = cacheDir;
    o.scale = scale > 0 ? scale : 1.0f;
    return o;
}
}  // namespace

ArtReport Display::LoadArt(const std::filesystem::path& sourceDir, const std::filesystem::path& cacheDir) {
    ArtReport r;
    ArtPipeline::Load(ArtAt(uiScale(), sourceDir, cacheDir), &r);
    return r;
}

void Display::DeferArt(const std::filesystem::path& sourceDir, const std::filesystem::path& cacheDir,
                       const std::filesystem::path& maker) {
    ArtOptions o = ArtAt(uiScale(), sourceDir, cacheDir);
    o.writeInBackground = true;  // the first frame need not wait for the cache
    o.maker = maker;
    ArtPipeline::Defer(o);
}

}  // namespace Engine
