// Frames drawn from the calls of the frame on screen: when only world renderers changed, each
// changed renderer is drawn again and its calls take the place of its old ones; the rest of the
// scene is not walked.
#include <cstring>

#include "engine/core/ChangeJournal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/RenderError.h"
#include "engine/render/Screen.h"
#include "engine/render/WorldRenderer.h"

namespace Engine {

namespace {

// At most this many renderers drawn again in one frame; beyond it a whole look is cheaper.
constexpr size_t kMaxChanged = 16;
// Objects looked through under the transforms that were set.
constexpr int kMaxWatched = 256;

// Whether moving t (and so everything under it) changes nothing but what world renderers' own
// look numbers show.
bool MovesOnlyRenderers(const Transform* t, int& budget) {
    if (--budget < 0) return false;
    for (const auto& c : t->gameObject()->components())
        if (c->LookFollowsTransform()) return false;
    for (int i = 0; i < t->childCount(); ++i)
        if (!MovesOnlyRenderers(t->GetChild(i), budget)) return false;
    return true;
}

bool CameraDraws(const Camera& camera, const WorldRenderer& r) {
    return !r.hostDrawn && camera.DrawsLayer(r.gameObject()->layer());
}

}  // namespace

bool Display::CameraLook::operator==(const CameraLook& o) const {
    return camera == o.camera && transform == o.transform &&
           std::memcmp(pixelMapping, o.pixelMapping, sizeof pixelMapping) == 0 &&
           std::memcmp(&rect, &o.rect, sizeof rect) == 0 && depth == o.depth &&
           orthographicSize == o.orthographicSize && fitWidth == o.fitWidth && cullingMask == o.cullingMask &&
           clearFlags == o.clearFlags && background == o.background && target == o.target &&
           commandBuffers == o.commandBuffers && viewport == o.viewport;
}

Display::CameraLook Display::LookOf(const Camera& c) {
    CameraLook l;
    l.camera = &c;
    l.transform = c.transform()->version();
    const Camera::PixelMapping m = c.pixelMapping();
    static_assert(sizeof m == sizeof l.pixelMapping);
    std::memcpy(l.pixelMapping, &m, sizeof m);
    l.rect = c.rect;
    l.depth = c.depth;
    l.orthographicSize = c.orthographicSize;
    l.fitWidth = c.fitWidth;
    l.cullingMask = c.cullingMask;
    l.clearFlags = static_cast<int>(c.clearFlags);
    l.background = c.backgroundColor;
    l.target = c.targetTexture.get();
    l.commandBuffers = c.commandBufferCount();
    l.viewport = c.viewportPixels();
    return l;
}

bool Display::QuickFrameAllowed(std::vector<const Camera*>& cameras, std::vector<size_t>& changed) {
    const Plan& p = plan_;
    if (!p.valid || !shownMarksUsable_ || !world_ || !World::Exists() || &World::Get() != world_) return false;
    if (world_->structureVersion() != p.structure || ChangeJournal::looks() != p.looks ||
        Texture::changes() != p.textures || Resources::generation() != p.resources || drawersVersion_ != p.drawers ||
        backend_->width() != p.width || backend_->height() != p.height || ChangeJournal::overflowed())
        return false;
    for (const DrawerEntry& d : drawers_)
        if (!d.tracked) return false;
    const auto cams = Camera::allCameras();
    if (cams.size() != p.cameras.size()) return false;
    for (size_t i = 0; i < cams.size(); ++i) {
        const CameraLook& was = p.cameras[i];
        if (was.target || was.commandBuffers || !(LookOf(*cams[i]) == was)) return false;
    }
    cameras.assign(cams.begin(), cams.end());
    int budget = kMaxWatched;
    for (const Transform* t : ChangeJournal::transforms())
        if (!MovesOnlyRenderers(t, budget)) return false;
    // The same structure keeps the same list in the same order.
    const auto renderers = world_->FindObjectsOfType<WorldRenderer>();
    if (renderers.size() != p.renderers.size()) return false;
    changed.clear();
    for (size_t i = 0; i < renderers.size(); ++i) {
        if (renderers[i] != p.renderers[i]) return false;
        const uint64_t h = p.hashes[i];
        if (h != 0 && renderers[i]->LookHash() == h) continue;
        // Drawn by a widget in the UI's own order: that is not a world camera's call to replace.
        if (renderers[i]->hostDrawn || changed.size() >= kMaxChanged) return false;
        changed.push_back(i);
    }
    return true;
}

bool Display::QuickFrame() {
    std::vector<size_t>& changed = quickChanged_;
    const std::vector<const Camera*>& cams = quickCameras_;
    if (!QuickFrameAllowed(quickCameras_, changed)) return false;
    if (changed.empty()) {
        // Nothing that draws changed: the frame on screen is this one.
        ++framesSkipped_;
        return true;
    }
    Plan& p = plan_;
    // Each changed renderer is drawn again for every camera that drew it; one that comes into a
    // camera's view or leaves it, or moves in the drawing order, needs a whole look.
    oldMarks_.clear();
    newMarks_.clear();
    redrawn_.clear();
    scratch_.Reset();
    scratch_.Resize(backend_->width(), backend_->height());
    Screen::SetSize(backend_->width(), backend_->height());
    for (size_t r : changed) {
        WorldRenderer* wr = p.renderers[r];
        int item = p.firstItem[r];
        for (size_t c = 0; c < cams.size(); ++c) {
            const Camera& cam = *cams[c];
            const bool drawn = CameraDraws(cam, *wr) && InView(wr->bounds(), cam.worldRect());
            const bool wasDrawn = item >= 0 && p.items[static_cast<size_t>(item)].camera == c;
            if (drawn != wasDrawn) return false;
            if (!drawn) continue;
            const PlanItem& it = p.items[static_cast<size_t>(item)];
            if (wr->bounds().center.z != it.z || wr->SortKey() != it.sortKey) return false;
            const size_t firstStep = scratch_.calls();
            FrameSignature sig(scratch_, std::move(scratchMarks_));
            sig.SetClip(it.clip);
            DrawContext ctx{sig, cam, this, p.cameras[c].viewport};
            wr->Draw(ctx);
            scratchMarks_ = sig.TakeMarks();
            if (sig.readBack() || sig.offscreen()) return false;
            const size_t steps = scratch_.calls() - firstStep - 1;  // after its clip
            if (!scratch_.QuadsOnly(firstStep + 1, steps) || scratchMarks_.size() != steps) return false;
            oldMarks_.insert(oldMarks_.end(), shownMarks_.begin() + static_cast<std::ptrdiff_t>(it.firstMark),
                             shownMarks_.begin() + static_cast<std::ptrdiff_t>(it.firstMark + it.steps));
            newMarks_.insert(newMarks_.end(), scratchMarks_.begin(), scratchMarks_.end());
            redrawn_.push_back({static_cast<size_t>(item), firstStep + 1, steps, newMarks_.size() - steps});
            item = it.next;
        }
    }
    const std::optional<std::vector<RectInt>> part = PartFrameAreas(oldMarks_, newMarks_);
    if (!part) return false;
    const std::vector<RectInt>& areas = *part;
    if (!areas.empty() && !backend_->SetFrameAreas(areas)) return false;

    // The frame on screen becomes this one: the new calls and marks in place of the old, and
    // the renderers' new look numbers.
    for (const Redrawn& d : redrawn_) {
        PlanItem& it = p.items[d.item];
        const auto quads = scratch_.steps().subspan(d.firstStep, d.steps);
        it.held.clear();
        shown_->ReplaceQuads(it.firstStep, it.steps, quads, it.held);
        const auto mark = shownMarks_.begin() + static_cast<std::ptrdiff_t>(it.firstMark);
        shownMarks_.erase(mark, mark + static_cast<std::ptrdiff_t>(it.steps));
        shownMarks_.insert(shownMarks_.begin() + static_cast<std::ptrdiff_t>(it.firstMark),
                           newMarks_.begin() + static_cast<std::ptrdiff_t>(d.firstMark),
                           newMarks_.begin() + static_cast<std::ptrdiff_t>(d.firstMark + d.steps));
        const std::ptrdiff_t grown = static_cast<std::ptrdiff_t>(d.steps) - static_cast<std::ptrdiff_t>(it.steps);
        it.steps = d.steps;
        if (grown != 0)
            for (size_t k = d.item + 1; k < p.items.size(); ++k) {
                p.items[k].firstStep = static_cast<size_t>(static_cast<std::ptrdiff_t>(p.items[k].firstStep) + grown);
                p.items[k].firstMark = static_cast<size_t>(static_cast<std::ptrdiff_t>(p.items[k].firstMark) + grown);
            }
    }
    for (size_t r : changed) p.hashes[r] = p.renderers[r]->LookHash();
    scratch_.Reset();
    if (checkQuick_) CheckQuickFrame();
    if (areas.empty()) {
        // Drawn again into the same calls: the frame on screen is this one.
        ++framesSkipped_;
        return true;
    }
    // The whole frame's number is not known now: the next look counts as a change.
    signatureKnown_ = false;
    backend_->BeginFrame();
    shown_->Replay(*backend_);
    ++framesQuick_;
    FinishFrame(part);
    return true;
}

void Display::CheckQuickFrame() {
    // A whole look at the scene must give exactly the calls the frame was drawn from.
    Probe();
    const std::vector<FrameSignature::Mark> look = probeMarks_;
    probe_->Reset();
    if (look == shownMarks_) return;
    size_t at = 0;
    while (at < look.size() && at < shownMarks_.size() && look[at] == shownMarks_[at]) ++at;
    throw RenderError("A frame drawn from the last one's calls differs from the scene at call " + std::to_string(at) +
                      " of " + std::to_string(look.size()));
}

}  // namespace Engine
