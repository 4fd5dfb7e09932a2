// The window underlay of SdlBackend: the unchanged layers under a moving sprite, kept as one
// picture so a part frame copies them instead of drawing each again.
#include <SDL.h>

#include <algorithm>
#include <vector>

#include "engine/render/SdlBackend.h"
#include "engine/render/SdlBackendContext.h"
#include "engine/render/SoftwareBlend.h"

namespace Engine {

namespace {

// The texture area a quad draws, with its edges rounded as the drawing rounds them.
SDL_Rect SourceOf(const Quad& q) {
    SDL_Rect src{0, 0, q.texture->width(), q.texture->height()};
    if (q.src.width > 0 && q.src.height > 0) {
        RectInt r = RectInt::FromEdges(q.src.x, q.src.y, q.src.xMax(), q.src.yMax());
        src = {r.x, r.y, std::max(1, r.width), std::max(1, r.height)};
    }
    return src;
}

// A drawing coordinate as a whole number, towards zero; far off ones held where ints reach.
int Whole(float v) { return static_cast<int>(std::clamp(v, -1e8f, 1e8f)); }

bool Contains(const RectInt& outer, const RectInt& inner) { return RectInt::Intersect(outer, inner) == inner; }

}  // namespace

bool SdlBackend::HoldForUnderlay(const Quad& q, const RenderState& state) {
    // Only part frames are held back; the draws that may reach the next frame's region are
    // recorded for it to compare with.
    if (!frameArea_) return false;
    WindowUnderlay& u = underlay_;
    const Color c = q.color * state.tint;
    if (q.dst.width <= 0 || q.dst.height <= 0 || (c.a <= 0 && state.blend != BlendMode::None))
        return true;  // it shows nowhere
    UnderlayDraw d;
    // Two pixels around its corners: at least every pixel the drawing below can touch.
    if (q.angle != 0.0f) {
        d.reach = WindowUnderlay::kEverywhere;
    } else {
        const int x0 = Whole(q.dst.x) - 2, y0 = Whole(q.dst.y) - 2;
        d.reach = RectInt{x0, y0, Whole(q.dst.xMax()) + 3 - x0, Whole(q.dst.yMax()) + 3 - y0};
    }
    if (clip_) d.reach = RectInt::Intersect(d.reach, *clip_);
    if (!u.started) StartUnderlay();
    if (RectInt::Intersect(d.reach, u.interest).empty()) return u.holding;  // nothing of it shows in the areas
    if (q.texture) {
        d.texture = q.texture->instanceId();
        d.version = q.texture->version();
    }
    d.effect = static_cast<int>(state.effect);
    d.blend = static_cast<int>(state.blend);
    d.src[0] = q.src.x, d.src[1] = q.src.y, d.src[2] = q.src.width, d.src[3] = q.src.height;
    d.dst[0] = q.dst.x, d.dst[1] = q.dst.y, d.dst[2] = q.dst.width, d.dst[3] = q.dst.height;
    d.colour[0] = c.r, d.colour[1] = c.g, d.colour[2] = c.b, d.colour[3] = c.a;
    d.angle = q.angle;
    d.flipX = q.flipX;
    d.flipY = q.flipY;
    d.clip = clip_;
    if (u.current.size() < WindowUnderlay::kMaxRecorded) u.current.push_back(d);
    if (!u.holding) return false;
    // The frame changes only its areas, which lie within the region.
    if (RectInt::Intersect(d.reach, u.region).empty()) return true;

    // Only what the backend draws itself can be composed into the picture: a readable texture
    // (or its resized copy) at its own size, unturned and unflipped, at full colour.
    const bool first = u.held.empty();
    WindowUnderlay::Held held;
    const Texture* tex = q.texture;
    if (tex && tex->isReadable() && tex->width() > 0 && tex->height() > 0 && q.angle == 0.0f && !q.flipX &&
        !q.flipY && (state.blend == BlendMode::Alpha || state.blend == BlendMode::None) && SdlDraw::FullColour(c)) {
        SDL_Rect src = SourceOf(q);
        RectInt dst = RectInt::FromEdges(q.dst.x, q.dst.y, q.dst.xMax(), q.dst.yMax());
        SDL_FRect to{static_cast<float>(dst.x), static_cast<float>(dst.y), static_cast<float>(dst.width),
                     static_cast<float>(dst.height)};
        // A resized copy is made or kept only for what reaches the areas, as drawing does.
        const RectInt near = RectInt::FromEdges(q.dst.x - 1, q.dst.y - 1, q.dst.xMax() + 1, q.dst.yMax() + 1);
        const bool shown = std::any_of(areas_.begin(), areas_.end(),
                                       [&](const RectInt& a) { return !RectInt::Intersect(near, a).empty(); });
        if (const Texture* resized = shown ? ScaledCopy(*tex, src, to) : ResizedCopyOf(*tex, src, dst)) {
            tex = resized;
            src = {0, 0, tex->width(), tex->height()};
        }
        if (src.w == dst.width && src.h == dst.height) {
            held.draw = d;
            held.src = {src.x, src.y, src.w, src.h};
            held.dst = dst;
        }
    }
    const bool holdable = held.dst.width > 0;
    if (first && !(holdable && Contains(RectInt::Intersect(held.dst, clip_.value_or(held.dst)), u.region))) {
        // Until a copy that replaces the whole region, draws go on as usual: it covers them.
        u.SkipPrevious();
        return false;
    }
    if (holdable && !first) {
        // A texture given new pixels now may be one a held draw uses: those draw first.
        const Texture::NativeSlot& slot = tex->native(state.effect);
        if (slot.owner != ctx_.get() || !slot.handle || slot.version != tex->version()) {
            ResolveUnderlay();
            return false;
        }
    }
    if (holdable && u.Repeats(d)) {
        const SDL_Rect src{held.src.x, held.src.y, held.src.width, held.src.height};
        void* t = Upload(*tex, state.effect);
        held.replace = t && (state.blend == BlendMode::None || OpaqueArea(*tex, t, src));
        if (t && (held.replace || !first)) {
            held.native = tex->native(state.effect).handle;
            u.held.push_back(std::move(held));
            if (u.againstPicture && u.held.size() == u.draws.size()) ResolveUnderlay();
            return true;
        }
    }
    if (first) return false;  // the picture may still start at a later copy
    ResolveUnderlay();
    return false;
}

const Texture* SdlBackend::ResizedCopyOf(const Texture& texture, const SDL_Rect& src, const RectInt& dst) const {
    if (dst.width == src.w && dst.height == src.h) return nullptr;
    auto it = ctx_->scaled.find({texture.instanceId(), texture.version(), src.x, src.y, src.w, src.h, dst.width, dst.height});
    return it == ctx_->scaled.end() ? nullptr : it->second.texture.get();
}

void SdlBackend::StartUnderlay() {
    WindowUnderlay& u = underlay_;
    u.started = true;
    const UnderlayStart s = PlanUnderlay();
    u.interest = s.interest;
    if (!s.any) return;
    u.againstPicture = s.againstPicture;
    u.region = s.region;
    u.holding = s.holding;
}

SdlBackend::UnderlayStart SdlBackend::PlanUnderlay() const {
    const WindowUnderlay& u = underlay_;
    UnderlayStart s;
    if (!WindowKeep(false) || !WindowKeep(true)) return s;
    const RectInt content = contentRect();
    const RectInt bounds{0, 0, content.width, content.height};
    RectInt box;
    bool inside = !u.draws.empty() && u.content == content;
    for (const RectInt& a : areas_) {
        const RectInt r = RectInt::Intersect(a, bounds);
        if (r.empty()) continue;
        box = RectInt::Union(box, r);
        inside = inside && Contains(u.area, r);
    }
    if (box.empty()) return s;
    auto grown = [&](int by) { return RectInt::Intersect({box.x - by, box.y - by, box.width + 2 * by, box.height + 2 * by}, bounds); };
    s.any = true;
    s.againstPicture = inside;
    s.region = inside ? u.area : grown(WindowUnderlay::kMargin);
    // The next frame's region lies about here unless its areas jump far.
    s.interest = RectInt::Union(s.region, grown(3 * WindowUnderlay::kMargin));
    s.holding = static_cast<long>(s.region.width) * s.region.height <= WindowUnderlay::kMaxPixels;
    return s;
}

std::optional<RectInt> SdlBackend::PartFrameReach() {
    if (!frameArea_ || target_ || !ctx_->software) return std::nullopt;
    // A draw that reaches neither the areas nor what the underlay records does nothing (the
    // underlay takes a draw's reach as its rectangle grown by at most three pixels). Worked out
    // as the underlay will start, without starting it: what comes first (a clear) may end it.
    RectInt reach = underlay_.started ? underlay_.interest : PlanUnderlay().interest;
    for (const RectInt& a : areas_) reach = RectInt::Union(reach, a);
    return reach;
}

void SdlBackend::ResolveUnderlay() {
    WindowUnderlay& u = underlay_;
    if (!u.holding) return;
    u.holding = false;
    if (u.held.empty()) return;
    // A picture of a single layer saves nothing over copying that layer.
    const bool served = (u.againstPicture && u.Serves()) || (u.held.size() >= 2 && MakeUnderlay());
    if (served) {
        CopyUnderlay();
        ++u.copies;
    } else {
        for (const WindowUnderlay::Held& h : u.held) DrawHeld(h);
    }
    u.held.clear();
}

bool SdlBackend::MakeUnderlay() {
    WindowUnderlay& u = underlay_;
    u.Drop();
    const WindowUnderlay::Held& first = u.held.front();
    const std::optional<uint32_t> keep = WindowKeep(false);
    if (!first.replace || !keep) return false;
    // The first draw must replace every pixel of the areas, so the picture does not depend on
    // what the window showed before.
    const RectInt content = contentRect();
    const RectInt bounds{0, 0, content.width, content.height};
    RectInt cover = RectInt::Intersect(first.dst, bounds);
    if (first.draw.clip) cover = RectInt::Intersect(cover, *first.draw.clip);
    for (const RectInt& a : areas_) {
        const RectInt r = RectInt::Intersect(a, bounds);
        if (!r.empty() && !Contains(cover, r)) return false;
    }
    const RectInt area = RectInt::Intersect(u.region, cover);
    if (area.empty()) return false;
    u.pixels.resize(static_cast<size_t>(area.width) * static_cast<size_t>(area.height) * 4);
    std::vector<UnderlayDraw> draws;
    for (const WindowUnderlay::Held& h : u.held) {
        RectInt r = RectInt::Intersect(h.dst, area);
        if (h.draw.clip) r = RectInt::Intersect(r, *h.draw.clip);
        if (RectInt::Intersect(h.draw.reach, area).empty()) continue;  // a later frame skips it too
        draws.push_back(h.draw);
        if (r.empty()) continue;
        SDL_Rect from{h.src.x + (r.x - h.dst.x), h.src.y + (r.y - h.dst.y), r.width, r.height};
        auto* t = static_cast<SDL_Texture*>(h.native.get());
        void* data = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(t, &from, &data, &pitch) != 0) return false;
        for (int y = 0; y < r.height; ++y) {
            const uint8_t* row = static_cast<const uint8_t*>(data) + static_cast<size_t>(y) * static_cast<size_t>(pitch);
            uint8_t* to = &u.pixels[(static_cast<size_t>(r.y - area.y + y) * static_cast<size_t>(area.width) +
                                     static_cast<size_t>(r.x - area.x)) *
                                    4];
            if (h.replace)
                SoftwareBlend::CopyRow(to, row, r.width, *keep);
            else
                SoftwareBlend::BlendRow(to, row, r.width);
        }
        SDL_UnlockTexture(t);
    }
    u.draws = std::move(draws);
    u.area = area;
    u.content = content;
    return true;
}

void SdlBackend::CopyUnderlay() {
    const WindowUnderlay& u = underlay_;
    // The picture's first draw replaces every pixel of the areas: a clear before it shows nowhere.
    pendingClear_.reset();
    const std::optional<RectInt> clip = clip_, frame = frameArea_;
    clip_.reset();
    for (const RectInt& a : areas_) {
        for (const WindowUnderlay::Held& h : u.held)
            if (!RectInt::Intersect(h.draw.reach, a).empty()) ++stats_.draws;
        frameArea_ = a;
        WindowPixels w = LockWindow(a);
        if (!w.locked) continue;
        for (int y = 0; y < w.area.height; ++y) {
            const size_t row = static_cast<size_t>(w.area.y - w.originY - u.area.y + y);
            const size_t col = static_cast<size_t>(w.area.x - w.originX - u.area.x);
            SoftwareBlend::CopyRow(w.at(w.area.x, w.area.y + y), &u.pixels[(row * static_cast<size_t>(u.area.width) + col) * 4],
                                   w.area.width, 0xffffffffu);
        }
        UnlockWindow(w);
    }
    clip_ = clip;
    frameArea_ = frame;
    sdlClipStale_ = true;
}

void SdlBackend::DrawHeld(const WindowUnderlay::Held& h) {
    // As Draw would have drawn it: in each area it reaches, clipped as it was then.
    const std::optional<RectInt> clip = clip_, frame = frameArea_;
    clip_ = h.draw.clip;
    sdlClipStale_ = true;
    const bool several = areas_.size() > 1;
    if (several) FlushClear();
    const RectInt target{0, 0, targetWidth(), targetHeight()};
    const SDL_Rect src{h.src.x, h.src.y, h.src.width, h.src.height};
    for (const RectInt& a : areas_) {
        if (RectInt::Intersect(h.draw.reach, a).empty()) continue;
        frameArea_ = a;
        if (clip_ && RectInt::Intersect(*clip_, target).empty()) continue;
        ++stats_.draws;
        SettleClear(h.replace, h.dst);
        if (CopyWindow(h.native.get(), src, h.dst, !h.replace)) continue;
        ApplyClip();
        auto* t = static_cast<SDL_Texture*>(h.native.get());
        SDL_SetTextureBlendMode(t, h.replace ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(t, 255, 255, 255);
        SDL_SetTextureAlphaMod(t, 255);
        const SDL_Rect dst{h.dst.x, h.dst.y, h.dst.width, h.dst.height};
        SDL_RenderCopy(ctx_->renderer, t, &src, &dst);
    }
    clip_ = clip;
    frameArea_ = frame;
    sdlClipStale_ = true;
}

}  // namespace Engine
