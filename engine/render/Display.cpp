#include "engine/render/Display.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "engine/core/ChangeJournal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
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
}  // namespace

bool Display::InView(const Bounds& bb, const Rect& view) {
    Rect br = Rect::MinMaxRect(bb.min().x, bb.min().y, bb.max().x, bb.max().y);
    return !(br.xMax() < view.x || br.x > view.xMax() || br.yMax() < view.y || br.y > view.yMax());
}

namespace {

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
    probe_ = std::make_unique<DrawRecording>();
    shown_ = std::make_unique<DrawRecording>();
    checkQuick_ = std::getenv("ENGINE_CHECK_QUICK_FRAMES") != nullptr;
    Screen::SetSize(backend_->width(), backend_->height());
    if (World::Exists()) Attach(World::Get());
}

Display::~Display() {
    Detach();
    plan_ = {};
    next_ = {};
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
    plan_.valid = false;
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

int Display::AddDrawer(int order, Drawer drawer, bool tracked) {
    int id = nextDrawerId_++;
    ++drawersVersion_;
    drawers_.push_back({id, order, std::move(drawer), tracked});
    std::stable_sort(drawers_.begin(), drawers_.end(),
                     [](const DrawerEntry& a, const DrawerEntry& b) { return a.order < b.order; });
    return id;
}

void Display::RemoveDrawer(int id) {
    ++drawersVersion_;
    std::erase_if(drawers_, [id](const DrawerEntry& d) { return d.id == id; });
}

void Display::RenderFrame() {
    // A hidden window shows nothing; whatever it showed is drawn again once it is back.
    if (world_ && world_->paused()) {
        invalid_ = true;
        ChangeJournal::Clear();
        return;
    }
    const bool whole = invalid_ || redrawAlways_;
    const bool quick = !whole && !wholeFrames_ && QuickFrame();
    // What changed up to here is in this frame, whichever way it is drawn; what changes later
    // (while drawing, or in the phases after this one) counts for the next.
    ChangeJournal::Clear();
    if (quick) return;
    texts_.NextFrame();
    // An unchanged frame is told apart without touching the backend: a batching renderer keeps
    // what it is given until the next present, so the draws of every frame left unshown would all
    // run at once in the next shown one.
    if (!whole && !Probe()) {
        // The same calls as the frame on screen: the fresh look serves as its plan.
        if (next_.valid) {
            std::swap(plan_, next_);
            std::swap(probe_, shown_);
            shownMarks_.swap(probeMarks_);
            shownMarksUsable_ = probeMarksUsable_;
        }
        probe_->Reset();
        ++framesSkipped_;
        return;
    }
    // The look just taken is this frame: its calls are drawn instead of walking the scene again.
    const bool replay = !whole && probe_->replayable();
    Screen::SetSize(backend_->width(), backend_->height());
    // Only what changed since the frame on screen is drawn again, when the steps of both frames
    // are known and the change is small enough to be worth it.
    std::optional<std::vector<RectInt>> areas;
    if (!whole && !wholeFrames_ && shownMarksUsable_ && probeMarksUsable_) areas = PartFrameAreas(shownMarks_, probeMarks_);
    if (areas && !backend_->SetFrameAreas(areas)) areas.reset();
    backend_->BeginFrame();
    plan_.valid = false;
    if (replay) {
        // The same calls as the look's, so its number and steps are this frame's.
        probe_->Replay(*backend_);
        signature_ = probeSignature_;
        shownMarks_.swap(probeMarks_);
        shownMarksUsable_ = probeMarksUsable_;
        probeMarksUsable_ = false;
        // Its calls are kept as the frame on screen, for a next frame drawn from them.
        if (next_.valid && shownMarksUsable_) {
            std::swap(plan_, next_);
            std::swap(probe_, shown_);
        }
    } else {
        FrameSignature sig(*backend_, std::move(shownMarks_));
        DrawFrame(sig);
        signature_ = sig.value();
        shownMarks_ = sig.TakeMarks();
        shownMarksUsable_ = !sig.offscreen() && !sig.readBack();
    }
    signatureKnown_ = true;
    probe_->Reset();  // lets go of the pictures it held
    invalid_ = false;
    FinishFrame(areas);
}

std::optional<std::vector<RectInt>> Display::PartFrameAreas(const std::vector<FrameSignature::Mark>& before,
                                                            const std::vector<FrameSignature::Mark>& after) const {
    constexpr size_t kMaxAreas = 4;
    std::vector<RectInt> changed = FrameSignature::ChangedAreas(before, after, kMaxAreas);
    const long all = static_cast<long>(backend_->width()) * backend_->height();
    long sum = 0;
    for (const RectInt& r : changed) sum += static_cast<long>(r.width) * r.height;
    if (sum * 2 >= all) return std::nullopt;
    return changed;
}

void Display::FinishFrame(const std::optional<std::vector<RectInt>>& areas) {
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
    probe_->Reset();
    return stale;
}

bool Display::Probe() {
    next_.valid = false;
    if (world_ && world_->paused()) return false;  // drawn again once the window is back
    if (invalid_) return true;
    Screen::SetSize(backend_->width(), backend_->height());
    probe_->Reset();
    probe_->Resize(backend_->width(), backend_->height());
    // The last look's marks are spent (shown or swapped out): their room holds this one's.
    FrameSignature sig(*probe_, std::move(probeMarks_));
    // The plan of this look: what each world renderer looked like and where its calls are.
    Plan& n = next_;
    n.items.clear();
    n.cameras.clear();
    const bool planned = world_ && World::Exists() && &World::Get() == world_;
    if (planned) {
        n.structure = world_->structureVersion();
        n.looks = ChangeJournal::looks();
        n.textures = Texture::changes();
        n.resources = Resources::generation();
        n.drawers = drawersVersion_;
        n.width = backend_->width();
        n.height = backend_->height();
        n.renderers = world_->FindObjectsOfType<WorldRenderer>();
        n.hashes.resize(n.renderers.size());
        for (size_t i = 0; i < n.renderers.size(); ++i) n.hashes[i] = n.renderers[i]->LookHash();
        n.firstItem.assign(n.renderers.size(), -1);
        n.valid = true;  // until a renderer's calls cannot be told apart
        lookSig_ = &sig;
    }
    DrawFrame(sig);
    lookSig_ = nullptr;
    probeMarks_ = sig.TakeMarks();
    probeSignature_ = sig.value();
    probeMarksUsable_ = !sig.offscreen() && !sig.readBack();
    n.valid = n.valid && probeMarksUsable_ && probe_->replayable();
    if (n.valid) {
        // Each renderer's items in camera order, linked from its first.
        std::vector<int> last(n.renderers.size(), -1);
        for (size_t i = 0; i < n.items.size(); ++i) {
            const size_t r = n.items[i].renderer;
            if (last[r] < 0) n.firstItem[r] = static_cast<int>(i);
            else n.items[static_cast<size_t>(last[r])].next = static_cast<int>(i);
            last[r] = static_cast<int>(i);
        }
    }
    // After a frame drawn from the last one's calls only the steps of the frame on screen are
    // known: the same steps are the same frame, whose number this look now gives.
    if (!signatureKnown_ && shownMarksUsable_ && probeMarksUsable_ && probeMarks_ == shownMarks_) {
        signature_ = probeSignature_;
        signatureKnown_ = true;
    }
    return !signatureKnown_ || sig.value() != signature_ || sig.readBack();
}

void Display::DrawFrame(RenderBackend& b) {
    auto cams = Camera::allCameras();
    if (cams.empty()) b.Clear(Color::black());
    for (auto* c : cams) {
        if (lookSig_) {
            lookCamera_ = next_.cameras.size();
            next_.cameras.push_back(LookOf(*c));
        }
        DrawCamera(*c, b);
    }
}

void Display::RenderCamera(const Camera& camera) {
    DrawCamera(camera, *backend_);
    invalid_ = true;
    plan_.valid = false;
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
            size_t index;  // in the world's renderer list
        };
        std::vector<Item> items;
        Rect view = camera.worldRect();
        if (World::Exists()) {
            const auto renderers = World::Get().FindObjectsOfType<WorldRenderer>();
            for (size_t i = 0; i < renderers.size(); ++i) {
                WorldRenderer* r = renderers[i];
                if (r->hostDrawn || !camera.DrawsLayer(r->gameObject()->layer())) continue;
                Bounds bb = r->bounds();
                if (!InView(bb, view)) continue;
                items.push_back({r, r->SortKey(), bb.center.z, i});
            }
        }
        std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& x) {
            if (a.key != x.key) return a.key < x.key;
            return a.z > x.z;
        });
        // While a look is taken for a plan, each renderer's calls are noted.
        auto draw = [&](const Item& it) {
            if (!lookSig_ || &b != lookSig_) {
                it.r->Draw(ctx);
                return;
            }
            PlanItem p;
            p.renderer = it.index;
            p.camera = lookCamera_;
            p.firstStep = probe_->calls();
            p.firstMark = lookSig_->marks().size();
            p.clip = b.clip();
            p.sortKey = it.key;
            p.z = it.z;
            it.r->Draw(ctx);
            p.steps = probe_->calls() - p.firstStep;
            // Calls of its own only (a renderer that set a clip or drew a mesh is not kept apart).
            if (!probe_->QuadsOnly(p.firstStep, p.steps) || lookSig_->marks().size() - p.firstMark != p.steps) {
                next_.valid = false;
                lookSig_ = nullptr;
                return;
            }
            next_.items.push_back(std::move(p));
        };
        for (auto& it : items) {
            std::optional<Rect> clip = it.r->ClipRect();
            if (!clip) {
                draw(it);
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
            draw(it);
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
