#include "engine/render/SdlBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/RenderError.h"
#include "engine/render/Resample.h"
#include "engine/render/SdlBackendContext.h"
#include "engine/render/SoftwareBlend.h"

namespace Engine {

namespace {

constexpr int kStreakForCopy = 3;
// Frames an opaque-area answer is kept without being asked for.
constexpr uint64_t kOpaqueKeepFrames = 120;

// A 32-bit layout with alpha whose colour channels sit where the window's do.
Uint32 TextureFormatFor(Uint32 windowFormat) {
    int bpp = 0;
    Uint32 r = 0, g = 0, b = 0, a = 0;
    if (windowFormat == SDL_PIXELFORMAT_UNKNOWN || !SDL_PixelFormatEnumToMasks(windowFormat, &bpp, &r, &g, &b, &a) ||
        bpp != 32)
        return SDL_PIXELFORMAT_RGBA32;
    if (r == 0x00ff0000u && g == 0x0000ff00u && b == 0x000000ffu) return SDL_PIXELFORMAT_ARGB8888;
    if (r == 0x000000ffu && g == 0x0000ff00u && b == 0x00ff0000u) return SDL_PIXELFORMAT_ABGR8888;
    return SDL_PIXELFORMAT_RGBA32;
}

// The byte that holds a channel within a 32-bit pixel in memory (either byte order), or -1 when
// the channel is not a whole byte.
int ByteOfMask(Uint32 mask) {
    for (int i = 0; i < 4; ++i)
        if (mask == 0xffu << (8 * i)) return SDL_BYTEORDER == SDL_LIL_ENDIAN ? i : 3 - i;
    return -1;
}

// Copies an image (RGBA bytes) into a streaming texture of the given layout.
void WriteImage(SDL_Texture* t, Uint32 format, const Image& img) {
    if (format == SDL_PIXELFORMAT_RGBA32) {
        SDL_UpdateTexture(t, nullptr, img.pixels().data(), img.width() * 4);
        return;
    }
    void* data = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(t, nullptr, &data, &pitch) != 0)
        throw RenderError(std::string("Cannot fill a texture: ") + SDL_GetError());
    SDL_ConvertPixels(img.width(), img.height(), SDL_PIXELFORMAT_RGBA32, img.pixels().data(), img.width() * 4, format,
                      data, pitch);
    SDL_UnlockTexture(t);
}

bool HeadlessDriverRequested() {
    const char* drv = std::getenv("SDL_VIDEODRIVER");
    if (!drv) return false;
    return std::strcmp(drv, "dummy") == 0 || std::strcmp(drv, "offscreen") == 0;
}

SDL_BlendMode ToSdl(BlendMode b) {
    switch (b) {
        case BlendMode::Additive: return SDL_BLENDMODE_ADD;
        case BlendMode::None: return SDL_BLENDMODE_NONE;
        case BlendMode::Alpha: break;
    }
    return SDL_BLENDMODE_BLEND;
}

Image WithEffect(const Image& src, ColorEffect effect) {
    if (effect == ColorEffect::Normal) return src;
    Image out = src;
    for (auto& p : out.pixels()) {
        if (effect == ColorEffect::White) {
            p = Color32(255, 255, 255, p.a);
        } else {
            auto l = static_cast<uint8_t>(std::lround(0.299 * p.r + 0.587 * p.g + 0.114 * p.b));
            p = Color32(l, l, l, p.a);
        }
    }
    return out;
}

std::shared_ptr<void> Own(SDL_Texture* t, const std::shared_ptr<SdlBackend::Context>& ctx) {
    return std::shared_ptr<void>(t, [ctx](void* p) {
        if (ctx->renderer) SDL_DestroyTexture(static_cast<SDL_Texture*>(p));
    });
}

}  // namespace

using SdlDraw::Byte;
using SdlDraw::FullColour;

SdlBackend::SdlBackend(const SdlBackendOptions& o) : ctx_(std::make_shared<Context>()) {
    bool headless = HeadlessDriverRequested();
    if (headless || o.forceSoftware) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw RenderError(std::string("Cannot start SDL video: ") + SDL_GetError());
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0)) {
        if (o.requireDisplay && !HeadlessDriverRequested()) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw RenderError("no display found");
        }
        headless = true;
    }
    ctx_->maxAspect = o.maxAspect > 0 ? o.maxAspect : 0.0f;
    ctx_->minAspect = o.minAspect > 0 ? o.minAspect : 0.0f;
    int width = std::max(1, o.width), height = std::max(1, o.height);
    SDL_Rect usable{};
    if (o.fitScreen && !headless && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        double k = std::min({1.0, static_cast<double>(usable.w) / width, static_cast<double>(usable.h) / height});
        width = std::max(1, static_cast<int>(width * k));
        height = std::max(1, static_cast<int>(height * k));
    }

    Uint32 flags = SDL_WINDOW_SHOWN;
    if (o.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (o.hidden) flags = (flags & ~SDL_WINDOW_SHOWN) | SDL_WINDOW_HIDDEN;
    ctx_->window = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    width, height, flags);
    if (!ctx_->window) {
        std::string err = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw RenderError("Cannot open a window: " + err);
    }
    if (!headless && !o.forceSoftware) {
        Uint32 rf = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
        if (o.vsync) rf |= SDL_RENDERER_PRESENTVSYNC;
        ctx_->renderer = SDL_CreateRenderer(ctx_->window, -1, rf);
        if (!ctx_->renderer) Log::Info(std::string("No hardware renderer, using software: ") + SDL_GetError());
    }
    if (!ctx_->renderer) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        ctx_->renderer = SDL_CreateRenderer(ctx_->window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (!ctx_->renderer) {
        std::string err = SDL_GetError();
        SDL_DestroyWindow(ctx_->window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw RenderError("Cannot create a renderer: " + err);
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(ctx_->renderer, &info);
    ctx_->rendererName = info.name ? info.name : "unknown";
    ctx_->software = (info.flags & SDL_RENDERER_SOFTWARE) != 0 || ctx_->rendererName == "software";
    if (ctx_->software) ctx_->textureFormat = TextureFormatFor(SDL_GetWindowPixelFormat(ctx_->window));
    ctx_->white = std::make_shared<Texture>(1, 1, Color32(255, 255, 255, 255));
    SDL_SetRenderDrawBlendMode(ctx_->renderer, SDL_BLENDMODE_BLEND);
}

SdlBackend::~SdlBackend() {
    if (target_) SDL_SetRenderTarget(ctx_->renderer, nullptr);
    ctx_->white.reset();
    underlay_ = {};
    ctx_->scaled.clear();  // their handles hold the context: break the cycle
    ctx_->opaque.clear();
    ctx_->uploaded.clear();
    // SDL frees the renderer's textures with it; handles still held elsewhere then release nothing.
    SDL_DestroyRenderer(ctx_->renderer);
    ctx_->renderer = nullptr;
    SDL_DestroyWindow(ctx_->window);
    ctx_->window = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::string SdlBackend::name() const { return "sdl:" + ctx_->rendererName; }

RectInt SdlBackend::contentRect() const {
    int w = 0, h = 0;
    SDL_GetWindowSizeInPixels(ctx_->window, &w, &h);
    if (w <= 0 || h <= 0) return {0, 0, w, h};
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    if (ctx_->maxAspect > 0 && fw > ctx_->maxAspect * fh) {
        int cw = std::max(1, static_cast<int>(std::lround(ctx_->maxAspect * fh)));
        return {(w - cw) / 2, 0, cw, h};
    }
    if (ctx_->minAspect > 0 && fw < ctx_->minAspect * fh) {
        int ch = std::max(1, static_cast<int>(std::lround(fw / ctx_->minAspect)));
        return {0, (h - ch) / 2, w, ch};
    }
    return {0, 0, w, h};
}

int SdlBackend::width() const { return contentRect().width; }
int SdlBackend::height() const { return contentRect().height; }

void SdlBackend::UseContentViewport() {
    RectInt c = contentRect();
    SDL_Rect r{c.x, c.y, c.width, c.height};
    SDL_RenderSetViewport(ctx_->renderer, &r);
}

bool SdlBackend::isSoftware() const { return ctx_->software; }
void* SdlBackend::nativeWindow() const { return ctx_->window; }

void SdlBackend::Present() {
    ResolveUnderlay();
    if (target_) SetTarget(nullptr);
    FlushClear();
    if (ctx_->software && frameArea_) {
        // A part frame: the software renderer draws in the window's own surface, so only the
        // changed areas are handed to the window system instead of the whole surface.
        SDL_RenderFlush(ctx_->renderer);
        RectInt content = contentRect();
        std::vector<SDL_Rect> rects;
        rects.reserve(areas_.size());
        for (const RectInt& a : areas_) {
            RectInt r = RectInt::Intersect(a, {0, 0, content.width, content.height});
            if (!r.empty()) rects.push_back({r.x + content.x, r.y + content.y, r.width, r.height});
        }
        if (rects.empty() || SDL_UpdateWindowSurfaceRects(ctx_->window, rects.data(), static_cast<int>(rects.size())) == 0)
            return;
    }
    SDL_RenderPresent(ctx_->renderer);
}

void* SdlBackend::Upload(const Texture& texture, ColorEffect effect) {
    if (!texture.isReadable()) {
        // Render targets: one target texture, made on first use; effects do not apply to them.
        auto& slot = texture.native(ColorEffect::Normal);
        if (slot.owner != ctx_.get() || !slot.handle) {
            SDL_Texture* t = SDL_CreateTexture(ctx_->renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                               std::max(1, texture.width()), std::max(1, texture.height()));
            if (!t) throw RenderError(std::string("Cannot create a render target: ") + SDL_GetError());
            slot.handle = Own(t, ctx_);
            slot.owner = ctx_.get();
            slot.version = texture.version();
            SDL_Texture* prev = SDL_GetRenderTarget(ctx_->renderer);
            SDL_SetRenderTarget(ctx_->renderer, t);
            SDL_SetRenderDrawColor(ctx_->renderer, 0, 0, 0, 0);
            SDL_RenderClear(ctx_->renderer);
            SDL_SetRenderTarget(ctx_->renderer, prev);
            sdlClipStale_ = true;  // SDL forgets a texture target's clip when it leaves it
            ++stats_.uploads;
        }
        return slot.handle.get();
    }
    if (texture.width() <= 0 || texture.height() <= 0) return nullptr;
    auto& slot = texture.native(effect);
    if (slot.owner == ctx_.get() && slot.handle && slot.version == texture.version()) {
        slot.lastUse = ctx_->frame;
        ReleasePixels(texture);
        return slot.handle.get();
    }

    const Image& img = texture.image();
    SDL_Texture* t = nullptr;
    if (slot.owner == ctx_.get() && slot.handle) {
        int w = 0, h = 0;
        SDL_QueryTexture(static_cast<SDL_Texture*>(slot.handle.get()), nullptr, nullptr, &w, &h);
        if (w == img.width() && h == img.height()) t = static_cast<SDL_Texture*>(slot.handle.get());
    }
    if (!t) {
        // Streaming, so the software renderer's copy can be read back once the CPU pixels are
        // released; for that renderer it is the same single surface as a static texture.
        t = SDL_CreateTexture(ctx_->renderer, ctx_->textureFormat, SDL_TEXTUREACCESS_STREAMING, img.width(),
                              img.height());
        if (!t) throw RenderError(std::string("Cannot create a texture: ") + SDL_GetError());
        slot.handle = Own(t, ctx_);
        slot.owner = ctx_.get();
        if (auto owned = texture.weak_from_this(); !owned.expired())
            ctx_->uploaded.try_emplace(texture.instanceId(), std::move(owned));
    }
    if (effect == ColorEffect::Normal)
        WriteImage(t, ctx_->textureFormat, img);
    else
        WriteImage(t, ctx_->textureFormat, WithEffect(img, effect));
    SDL_SetTextureScaleMode(t, texture.filterMode == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    slot.version = texture.version();
    slot.lastUse = ctx_->frame;
    ++stats_.uploads;
    ReleasePixels(texture);
    return t;
}

void SdlBackend::DropUnusedUploads() {
    const uint64_t frame = ctx_->frame;
    std::erase_if(ctx_->uploaded, [this, frame](const auto& kv) {
        auto held = kv.second.lock();
        if (!held) return true;
        const auto& texture = static_cast<const Texture&>(*held);
        bool kept = false;
        for (size_t e = 0; e < 3; ++e) {
            const auto effect = static_cast<ColorEffect>(e);
            Texture::NativeSlot& slot = texture.native(effect);
            if (slot.owner != ctx_.get() || !slot.handle) continue;
            // The plain upload may be the only copy of released pixels: it goes only when the
            // pixels are in memory or the loader can make them again.
            if (slot.lastUse + kUploadKeepFrames > frame ||
                (effect == ColorEffect::Normal && !texture.UnloadPixels() && !texture.pixelsInMemory())) {
                kept = true;
                continue;
            }
            slot = {};
            ++ctx_->uploadsDropped;
        }
        return !kept;
    });
}

size_t SdlBackend::uploadsHeld() const {
    size_t n = 0;
    for (const auto& [id, owned] : ctx_->uploaded)
        if (auto held = owned.lock())
            for (size_t e = 0; e < 3; ++e) {
                const Texture::NativeSlot& slot = static_cast<const Texture&>(*held).native(static_cast<ColorEffect>(e));
                n += slot.owner == ctx_.get() && slot.handle ? 1 : 0;
            }
    return n;
}

long SdlBackend::uploadsDropped() const { return ctx_->uploadsDropped; }

void SdlBackend::ReleasePixels(const Texture& texture) {
    // Only the software renderer keeps a surface whose pixels can be read back as they were.
    if (!ctx_->software || texture.keepPixels || !texture.pixelsInMemory()) return;
    auto& slot = texture.native(ColorEffect::Normal);
    if (slot.owner != ctx_.get() || !slot.handle || slot.version != texture.version()) return;
    std::weak_ptr<void> handle = slot.handle;
    std::weak_ptr<Context> weakCtx = ctx_;
    Uint32 format = ctx_->textureFormat;
    texture.ReleasePixels([handle, weakCtx, format](const RectInt& r) {
        auto held = handle.lock();
        auto ctx = weakCtx.lock();
        if (!held || !ctx || !ctx->renderer) return Image();
        auto* t = static_cast<SDL_Texture*>(held.get());
        SDL_Rect area{r.x, r.y, r.width, r.height};
        void* data = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(t, &area, &data, &pitch) != 0) return Image();
        Image out(r.width, r.height);
        SDL_ConvertPixels(r.width, r.height, format, data, pitch, SDL_PIXELFORMAT_RGBA32, out.pixels().data(),
                          r.width * 4);
        SDL_UnlockTexture(t);
        return out;
    });
}

void SdlBackend::BeginFrame() {
    ResolveUnderlay();
    underlay_.NextFrame();
    RenderBackend::BeginFrame();
    pendingClear_.reset();
    SDL_SetRenderTarget(ctx_->renderer, nullptr);
    // The bars beside or above a smaller drawing area are black; the area itself is the cameras'.
    SDL_RenderSetViewport(ctx_->renderer, nullptr);
    SDL_RenderSetClipRect(ctx_->renderer, nullptr);
    RectInt c = contentRect();
    int w = 0, h = 0;
    SDL_GetWindowSizeInPixels(ctx_->window, &w, &h);
    if ((c.width != w || c.height != h) && !frameArea_) {  // a part frame leaves the bars as they are
        SDL_SetRenderDrawColor(ctx_->renderer, 0, 0, 0, 255);
        SDL_RenderClear(ctx_->renderer);
    }
    UseContentViewport();
    SetClip(std::nullopt);
    ++ctx_->frame;
    // Resized copies not drawn for a while go; so do all unused ones if there are too many.
    constexpr uint64_t kKeepFrames = 120;
    constexpr size_t kMaxCopies = 4096;
    if (ctx_->frame % kKeepFrames == 0 || ctx_->scaled.size() > kMaxCopies) {
        uint64_t keepFrom = ctx_->scaled.size() > kMaxCopies ? ctx_->frame - 1
                            : ctx_->frame > kKeepFrames   ? ctx_->frame - kKeepFrames
                                                          : 0;
        std::erase_if(ctx_->scaled, [keepFrom](const auto& kv) { return kv.second.lastFrame < keepFrom; });
    }
    if (ctx_->frame % kKeepFrames == 0) DropUnusedUploads();
}

const Texture* SdlBackend::ScaledCopy(const Texture& texture, const SDL_Rect& src, SDL_FRect& dst) {
    int x0 = static_cast<int>(std::lround(dst.x)), y0 = static_cast<int>(std::lround(dst.y));
    int dw = static_cast<int>(std::lround(dst.x + dst.w)) - x0, dh = static_cast<int>(std::lround(dst.y + dst.h)) - y0;
    if (dw <= 0 || dh <= 0 || (dw == src.w && dh == src.h)) return nullptr;
    constexpr int kMaxCopyPixels = 1 << 20;
    if (dw > kMaxCopyPixels / dh) return nullptr;
    Context::ScaledKey key{texture.instanceId(), texture.version(), src.x, src.y, src.w, src.h, dw, dh};
    auto [it, fresh] = ctx_->scaled.try_emplace(key);
    auto& e = it->second;
    uint64_t last = e.lastFrame;
    if (e.lastFrame != ctx_->frame) e.streak = !fresh && last + 1 == ctx_->frame ? e.streak + 1 : 1;
    e.lastFrame = ctx_->frame;
    if (!e.texture) {
        // A size that changes from frame to frame is a zoom passing through: only a size held
        // for a few frames is worth a resized copy.
        if (e.streak < kStreakForCopy) return nullptr;
        Image area = texture.ReadArea({src.x, src.y, src.w, src.h});
        e.texture = std::make_shared<Texture>(Resample(area, dw, dh, texture.filterMode == FilterMode::Point));
        // A slow zoom holds each size for a few frames: the copies of this area at the sizes it
        // has left, and of the texture's earlier pictures, are not drawn again.
        const uint64_t frame = ctx_->frame;
        std::erase_if(ctx_->scaled, [&key, frame](const auto& kv) {
            const Context::ScaledKey& k = kv.first;
            if (k.id != key.id || kv.second.lastFrame == frame) return false;
            return k.version != key.version || (k.sx == key.sx && k.sy == key.sy && k.sw == key.sw && k.sh == key.sh);
        });
    }
    dst = {static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(dw), static_cast<float>(dh)};
    return e.texture.get();
}

size_t SdlBackend::opaqueAreasKnown() const { return ctx_->opaque.size(); }

size_t SdlBackend::resizedCopies() const {
    return static_cast<size_t>(std::count_if(ctx_->scaled.begin(), ctx_->scaled.end(),
                                             [](const auto& kv) { return kv.second.texture != nullptr; }));
}

bool SdlBackend::SetFrameAreas(const std::optional<std::vector<RectInt>>& areas) {
    if (areas && !ctx_->software) return false;
    ResolveUnderlay();
    areas_ = areas ? *areas : std::vector<RectInt>{};
    frameArea_.reset();
    if (areas) frameArea_ = areas->empty() ? RectInt{} : areas->front();
    return true;
}

void SdlBackend::SetTarget(RenderTexture* target) {
    if (target == target_) return;
    ResolveUnderlay();
    FlushClear();
    SDL_Texture* t = target ? static_cast<SDL_Texture*>(Upload(*target, ColorEffect::Normal)) : nullptr;
    if (SDL_SetRenderTarget(ctx_->renderer, t) != 0)
        throw RenderError(std::string("Cannot draw into the texture: ") + SDL_GetError());
    if (!t) UseContentViewport();  // SDL resets the viewport to the whole target
    target_ = target;
    ++stats_.targetSwitches;
    // The clip belongs to the target it was set for.
    SetClip(std::nullopt);
}

void SdlBackend::Clear(Color c) {
    if (!target_) {
        ResolveUnderlay();
        pendingClear_ = c;
        return;
    }
    ClearNow(c);
}

void SdlBackend::FlushClear() {
    if (!pendingClear_) return;
    Color c = *pendingClear_;
    pendingClear_.reset();
    ClearNow(c);
}

void SdlBackend::ClearNow(Color c) {
    SDL_RenderSetClipRect(ctx_->renderer, nullptr);
    SDL_SetRenderDrawColor(ctx_->renderer, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
    RectInt content = contentRect();
    int w = 0, h = 0;
    SDL_GetWindowSizeInPixels(ctx_->window, &w, &h);
    if (!target_ && frameArea_) {
        // A part frame: only its areas are cleared, the rest keeps the last frame.
        SDL_SetRenderDrawBlendMode(ctx_->renderer, SDL_BLENDMODE_NONE);
        for (const RectInt& area : areas_) {
            RectInt a = RectInt::Intersect(area, {0, 0, content.width, content.height});
            SDL_Rect r{a.x, a.y, a.width, a.height};
            if (!a.empty()) SDL_RenderFillRect(ctx_->renderer, &r);
        }
    } else if (!target_ && (content.width != w || content.height != h)) {
        // SDL clears the whole window whatever the viewport; the bars must stay black.
        SDL_Rect all{0, 0, content.width, content.height};
        SDL_SetRenderDrawBlendMode(ctx_->renderer, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(ctx_->renderer, &all);
    } else {
        SDL_RenderClear(ctx_->renderer);
    }
    SetClip(clip_);
}

bool SdlBackend::OpaqueArea(const Texture& texture, void* native, const SDL_Rect& src) {
    Context::ScaledKey key{texture.instanceId(), texture.version(), src.x, src.y, src.w, src.h, 0, 0};
    const uint64_t frame = ctx_->frame;
    if (auto it = ctx_->opaque.find(key); it != ctx_->opaque.end()) {
        it->second.lastFrame = frame;
        return it->second.opaque;
    }
    // A new answer sweeps out the ones not asked for in that time, at most once in that time; the
    // count bound is for a single frame that draws very many areas.
    if (frame >= ctx_->opaquePruned + kOpaqueKeepFrames) {
        std::erase_if(ctx_->opaque,
                      [frame](const auto& kv) { return kv.second.lastFrame + kOpaqueKeepFrames < frame; });
        ctx_->opaquePruned = frame;
    }
    if (ctx_->opaque.size() > 8192) ctx_->opaque.clear();
    int bpp = 0;
    Uint32 r = 0, g = 0, b = 0, a = 0;
    bool opaque = false;
    int alphaByte = -1;
    if (SDL_PixelFormatEnumToMasks(ctx_->textureFormat, &bpp, &r, &g, &b, &a) && bpp == 32) alphaByte = ByteOfMask(a);
    auto* t = static_cast<SDL_Texture*>(native);
    void* data = nullptr;
    int pitch = 0;
    SDL_Rect area = src;
    if (alphaByte >= 0 && SDL_LockTexture(t, &area, &data, &pitch) == 0) {
        opaque = true;
        for (int y = 0; y < src.h && opaque; ++y) {
            const auto* row = static_cast<const uint8_t*>(data) + static_cast<size_t>(y) * static_cast<size_t>(pitch);
            for (int x = 0; x < src.w; ++x)
                if (row[x * 4 + alphaByte] != 255) {
                    opaque = false;
                    break;
                }
        }
        SDL_UnlockTexture(t);
    }
    ctx_->opaque.emplace(key, Context::OpaqueEntry{opaque, frame});
    return opaque;
}

void SdlBackend::SettleClear(bool replaces, const RectInt& where) {
    if (!pendingClear_) return;
    // A draw that replaces every pixel the clear would set leaves nothing for it to do.
    if (replaces && CoversPendingClear(where))
        pendingClear_.reset();
    else
        FlushClear();
}

bool SdlBackend::CoversPendingClear(const RectInt& dst) const {
    if (target_ || !pendingClear_) return false;
    RectInt cleared{0, 0, width(), height()};
    if (frameArea_) cleared = RectInt::Intersect(cleared, *frameArea_);
    return WindowDrawArea(dst) == cleared;
}

SdlBackend::WindowPixels SdlBackend::LockWindow(const RectInt& dst) {
    WindowPixels w;
    if (!ctx_->software || target_) return w;
    SDL_Surface* s = SDL_GetWindowSurface(ctx_->window);
    if (!s || !s->format || s->format->BytesPerPixel != 4) return w;
    w.surface = s;
    RectInt content = contentRect();
    w.originX = content.x;
    w.originY = content.y;
    RectInt a = WindowDrawArea(dst);
    w.area = a.empty() ? RectInt{} : RectInt::Intersect({a.x + content.x, a.y + content.y, a.width, a.height},
                                                         {0, 0, s->w, s->h});
    if (w.area.empty()) return w;
    SDL_RenderFlush(ctx_->renderer);  // what SDL still holds is drawn first
    if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) {
        w.surface = nullptr;
        return w;
    }
    w.locked = true;
    return w;
}

void SdlBackend::UnlockWindow(WindowPixels& w) {
    if (w.locked && SDL_MUSTLOCK(w.surface)) SDL_UnlockSurface(w.surface);
    w.locked = false;
}

uint8_t* SdlBackend::WindowPixels::at(int x, int y) const {
    return static_cast<uint8_t*>(surface->pixels) + static_cast<size_t>(y) * static_cast<size_t>(surface->pitch) +
           static_cast<size_t>(x) * 4;
}

bool SdlBackend::SolidFillWindow(const RectInt& dst, Color32 c) {
    if (!ctx_->software || target_ || SDL_BYTEORDER != SDL_LIL_ENDIAN) return false;
    SDL_Surface* s = SDL_GetWindowSurface(ctx_->window);
    if (!s || !s->format) return false;
    // SDL sets the colour as its surface maps it, alpha included where the surface has one
    // (an opaque blend leaves 255 there, as a copy of alpha 255 does).
    if (s->format->format != SDL_PIXELFORMAT_RGB888 && s->format->format != SDL_PIXELFORMAT_ARGB8888) return false;
    const Uint32 value = SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a);
    WindowPixels w = LockWindow(dst);
    if (!w.surface) return false;
    if (!w.locked) return true;  // nothing of it shows
    for (int y = w.area.y; y < w.area.yMax(); ++y) {
        auto* row = reinterpret_cast<Uint32*>(w.at(w.area.x, y));
        std::fill(row, row + w.area.width, value);
    }
    UnlockWindow(w);
    return true;
}

bool SdlBackend::BlendFillWindow(const RectInt& dst, Color32 c) {
    if (!ctx_->software || target_) return false;
    SDL_Surface* s = SDL_GetWindowSurface(ctx_->window);
    if (!s || !s->format) return false;
    const int rb = ByteOfMask(s->format->Rmask), gb = ByteOfMask(s->format->Gmask), bb = ByteOfMask(s->format->Bmask);
    if (rb < 0 || gb < 0 || bb < 0) return false;
    WindowPixels w = LockWindow(dst);
    if (!w.surface) return false;
    if (!w.locked) return true;  // nothing of it shows
    const unsigned alpha = c.a;
    uint8_t add[4];
    const uint8_t rest = SoftwareBlend::Premultiply(255, alpha);  // the alpha or unused byte
    add[0] = add[1] = add[2] = add[3] = rest;
    add[rb] = SoftwareBlend::Premultiply(c.r, alpha);
    add[gb] = SoftwareBlend::Premultiply(c.g, alpha);
    add[bb] = SoftwareBlend::Premultiply(c.b, alpha);
    for (int y = w.area.y; y < w.area.yMax(); ++y) SoftwareBlend::FillRow(w.at(w.area.x, y), w.area.width, add, alpha);
    UnlockWindow(w);
    return true;
}

std::optional<uint32_t> SdlBackend::WindowKeep(bool blend) const {
    if (!ctx_->software || SDL_BYTEORDER != SDL_LIL_ENDIAN || ctx_->textureFormat != SDL_PIXELFORMAT_ARGB8888)
        return std::nullopt;
    SDL_Surface* s = SDL_GetWindowSurface(ctx_->window);
    if (!s || !s->format || s->format->BytesPerPixel != 4 || s->format->Rmask != 0x00ff0000u ||
        s->format->Gmask != 0x0000ff00u || s->format->Bmask != 0x000000ffu)
        return std::nullopt;
    // SDL's plain copy keeps the pixel as it is into the same layout and clears the alpha byte
    // into a window without alpha; any other layout is left to SDL.
    if (blend || s->format->format == SDL_PIXELFORMAT_ARGB8888) return 0xffffffffu;
    if (s->format->format == SDL_PIXELFORMAT_RGB888) return 0x00ffffffu;
    return std::nullopt;
}

bool SdlBackend::CopyWindow(void* native, const SDL_Rect& src, const RectInt& dst, bool blend, const uint8_t* tint) {
    if (target_ || src.w != dst.width || src.h != dst.height) return false;
    const std::optional<uint32_t> keep = WindowKeep(blend);
    if (!keep) return false;
    WindowPixels w = LockWindow(dst);
    if (!w.surface) return false;
    if (!w.locked) return true;  // nothing of it shows
    // The same area of the texture: offset by where the clip and the surface cut the copy.
    SDL_Rect from{src.x + (w.area.x - w.originX - dst.x), src.y + (w.area.y - w.originY - dst.y), w.area.width,
                  w.area.height};
    auto* t = static_cast<SDL_Texture*>(native);
    void* data = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(t, &from, &data, &pitch) != 0) {
        UnlockWindow(w);
        return false;
    }
    for (int y = 0; y < w.area.height; ++y) {
        const uint8_t* from = static_cast<const uint8_t*>(data) + static_cast<size_t>(y) * static_cast<size_t>(pitch);
        uint8_t* to = w.at(w.area.x, w.area.y + y);
        if (tint)
            SoftwareBlend::BlendRowTinted(to, from, w.area.width, tint);
        else if (blend)
            SoftwareBlend::BlendRow(to, from, w.area.width);
        else
            SoftwareBlend::CopyRow(to, from, w.area.width, *keep);
    }
    SDL_UnlockTexture(t);
    UnlockWindow(w);
    return true;
}

bool SdlBackend::ScaleWindow(void* native, const SDL_Rect& src, const RectInt& dst, bool blend, const uint8_t tint[4],
                             bool nearest) {
    if (target_ || src.w <= 0 || src.h <= 0 || dst.width <= 0 || dst.height <= 0) return false;
    const std::optional<uint32_t> keep = WindowKeep(blend);
    if (!keep) return false;
    WindowPixels w = LockWindow(dst);
    if (!w.surface) return false;
    if (!w.locked) return true;  // nothing of it shows
    auto* t = static_cast<SDL_Texture*>(native);
    void* data = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(t, &src, &data, &pitch) != 0) {
        UnlockWindow(w);
        return false;
    }
    // Where a window pixel's centre falls in the source, from its place in the whole draw: the
    // two source pixels around it and the weight (of 256) of the second.
    struct Tap {
        int a, b, weight;
    };
    auto tap = [nearest](int at, int from, int to) {
        const int64_t centre = ((2 * static_cast<int64_t>(at) + 1) * from * 256) / (2 * static_cast<int64_t>(to));
        if (nearest) {
            const int i = static_cast<int>(std::min<int64_t>(from - 1, centre >> 8));
            return Tap{i, i, 0};
        }
        const int64_t p = std::clamp<int64_t>(centre - 128, 0, static_cast<int64_t>(from - 1) * 256);
        const int i = static_cast<int>(p >> 8);
        return Tap{i, std::min(i + 1, from - 1), static_cast<int>(p & 255)};
    };
    thread_local std::vector<Tap> columns;
    thread_local std::vector<uint8_t> row;
    const int n = w.area.width;
    columns.resize(static_cast<size_t>(n));
    row.resize(static_cast<size_t>(n) * 4);
    const int left = w.area.x - w.originX - dst.x, top = w.area.y - w.originY - dst.y;
    for (int i = 0; i < n; ++i) columns[static_cast<size_t>(i)] = tap(left + i, src.w, dst.width);
    const auto* pixels = static_cast<const uint8_t*>(data);
    for (int y = 0; y < w.area.height; ++y) {
        const Tap ty = tap(top + y, src.h, dst.height);
        const uint8_t* r0 = pixels + static_cast<size_t>(ty.a) * static_cast<size_t>(pitch);
        const uint8_t* r1 = pixels + static_cast<size_t>(ty.b) * static_cast<size_t>(pitch);
        for (int i = 0; i < n; ++i) {
            const Tap& tx = columns[static_cast<size_t>(i)];
            const uint8_t *p00 = r0 + tx.a * 4, *p01 = r0 + tx.b * 4, *p10 = r1 + tx.a * 4, *p11 = r1 + tx.b * 4;
            uint8_t* out = &row[static_cast<size_t>(i) * 4];
            for (int c = 0; c < 4; ++c) {
                const int upper = p00[c] * (256 - tx.weight) + p01[c] * tx.weight;
                const int lower = p10[c] * (256 - tx.weight) + p11[c] * tx.weight;
                out[c] = static_cast<uint8_t>((upper * (256 - ty.weight) + lower * ty.weight + (1 << 15)) >> 16);
            }
        }
        uint8_t* to = w.at(w.area.x, w.area.y + y);
        if (blend)
            SoftwareBlend::BlendRowTinted(to, row.data(), n, tint);
        else
            SoftwareBlend::CopyRow(to, row.data(), n, *keep);
    }
    SDL_UnlockTexture(t);
    UnlockWindow(w);
    return true;
}

RectInt SdlBackend::WindowDrawArea(const RectInt& dst) const {
    RectInt a = RectInt::Intersect(dst, {0, 0, width(), height()});
    if (clip_) a = RectInt::Intersect(a, *clip_);
    if (frameArea_) a = RectInt::Intersect(a, *frameArea_);
    return a;
}

void SdlBackend::SetClip(const std::optional<RectInt>& clip) {
    clip_ = clip;
    // Handed to SDL only before SDL draws: most draws into the window are ours and clip by themselves.
    sdlClipStale_ = true;
}

void SdlBackend::ApplyClip() {
    if (!sdlClipStale_) return;
    sdlClipStale_ = false;
    // A part frame narrows every clip of the window to its area.
    std::optional<RectInt> effective = clip_;
    if (frameArea_ && !target_) effective = clip_ ? RectInt::Intersect(*clip_, *frameArea_) : *frameArea_;
    if (!effective) {
        SDL_RenderSetClipRect(ctx_->renderer, nullptr);
        return;
    }
    RectInt r = RectInt::Intersect(*effective, {0, 0, targetWidth(), targetHeight()});
    if (r.empty()) {
        // SDL reads an empty clip rect as "no clipping"; a one-pixel rect outside the target hides all.
        SDL_Rect none{-2, -2, 1, 1};
        SDL_RenderSetClipRect(ctx_->renderer, &none);
        return;
    }
    SDL_Rect sr{r.x, r.y, r.width, r.height};
    SDL_RenderSetClipRect(ctx_->renderer, &sr);
}

// Once between two sweeps of unused uploads is enough to keep what is on screen.
bool SdlBackend::notesStillShown() const { return ctx_->frame % kStillShownFrames == 0; }

void SdlBackend::StillShown(const Texture* texture, ColorEffect effect) {
    if (!texture) return;
    Texture::NativeSlot& slot = texture->native(effect);
    if (slot.owner == ctx_.get()) slot.lastUse = ctx_->frame;
}

void SdlBackend::Draw(const Quad& q, const RenderState& state) {
    // A part frame draws a picture outside its areas nowhere; it is on screen all the same.
    if (notesStillShown()) StillShown(q.texture, state.effect);
    if (!target_ && ctx_->software && HoldForUnderlay(q, state)) return;
    if (target_ || areas_.size() <= 1) {
        DrawInArea(q, state);
        return;
    }
    // Several areas: the quad is drawn once in each it can reach, clipped to it.
    FlushClear();
    const bool rotated = q.angle != 0.0f;
    const RectInt reach = RectInt::FromEdges(q.dst.x - 1, q.dst.y - 1, q.dst.xMax() + 1, q.dst.yMax() + 1);
    for (const RectInt& a : areas_) {
        if (!rotated && RectInt::Intersect(reach, a).empty()) continue;
        frameArea_ = a;
        SetClip(clip_);
        DrawInArea(q, state);
    }
}

void SdlBackend::DrawInArea(const Quad& q, const RenderState& state) {
    if (q.dst.width <= 0 || q.dst.height <= 0) return;
    if (frameArea_ && !target_ && q.angle == 0.0f &&
        RectInt::Intersect(RectInt::FromEdges(q.dst.x - 1, q.dst.y - 1, q.dst.xMax() + 1, q.dst.yMax() + 1), *frameArea_)
            .empty())
        return;  // wholly outside a part frame
    if (clip_ && RectInt::Intersect(*clip_, {0, 0, targetWidth(), targetHeight()}).empty()) return;
    Color c = q.color * state.tint;
    if (c.a <= 0 && state.blend != BlendMode::None) return;
    ++stats_.draws;
    SDL_FRect dst{q.dst.x, q.dst.y, q.dst.width, q.dst.height};
    if (q.angle == 0.0f) {
        // SDL's software renderer truncates corner and size apart, which opens a one-pixel seam
        // between parts of a sliced picture; whole-pixel edges keep neighbours flush.
        RectInt d = RectInt::FromEdges(q.dst.x, q.dst.y, q.dst.xMax(), q.dst.yMax());
        if (d.empty()) return;
        dst = {static_cast<float>(d.x), static_cast<float>(d.y), static_cast<float>(d.width),
               static_cast<float>(d.height)};
    }
    if (!q.texture && q.angle == 0.0f) {
        RectInt d = RectInt::FromEdges(dst.x, dst.y, dst.x + dst.w, dst.y + dst.h);
        SettleClear(state.blend == BlendMode::None || (state.blend == BlendMode::Alpha && Byte(c.a) == 255), d);
        if (state.blend == BlendMode::Alpha && Byte(c.a) < 255 &&
            BlendFillWindow(d, Color32(Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a))))
            return;
        if ((state.blend == BlendMode::None || (state.blend == BlendMode::Alpha && Byte(c.a) == 255)) &&
            SolidFillWindow(d, Color32(Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a))))
            return;
        ApplyClip();
        SDL_SetRenderDrawBlendMode(ctx_->renderer, ToSdl(state.blend));
        SDL_SetRenderDrawColor(ctx_->renderer, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
        SDL_RenderFillRectF(ctx_->renderer, &dst);
        return;
    }
    const Texture* tex = q.texture ? q.texture : ctx_->white.get();
    SDL_Rect src{0, 0, tex->width(), tex->height()};
    if (q.texture && q.src.width > 0 && q.src.height > 0) {
        // Source edges rounded the same way: a part of an atlas never reaches into its neighbour.
        RectInt r = RectInt::FromEdges(q.src.x, q.src.y, q.src.xMax(), q.src.yMax());
        src = {r.x, r.y, std::max(1, r.width), std::max(1, r.height)};
    }
    if (ctx_->software && q.texture && q.texture->isReadable() && q.angle == 0.0f) {
        if (const Texture* resized = ScaledCopy(*q.texture, src, dst)) {
            tex = resized;
            src = {0, 0, tex->width(), tex->height()};
        }
    }
    auto* t = static_cast<SDL_Texture*>(Upload(*tex, state.effect));
    if (!t) return;
    SDL_BlendMode mode = ToSdl(state.blend);
    const RectInt where = RectInt::FromEdges(dst.x, dst.y, dst.x + dst.w, dst.y + dst.h);
    if (ctx_->software && state.blend == BlendMode::Alpha && FullColour(c) && OpaqueArea(*tex, t, src))
        mode = SDL_BLENDMODE_NONE;
    int flip = (q.flipX ? SDL_FLIP_HORIZONTAL : 0) | (q.flipY ? SDL_FLIP_VERTICAL : 0);
    SettleClear(q.angle == 0.0f && flip == 0 && mode == SDL_BLENDMODE_NONE, where);
    if (q.angle == 0.0f && flip == 0 && FullColour(c) && (mode == SDL_BLENDMODE_BLEND || mode == SDL_BLENDMODE_NONE) &&
        CopyWindow(t, src, where, mode == SDL_BLENDMODE_BLEND))
        return;
    // Tinted (a coloured label, a shadow, a fading picture): SDL's modulating blit is slow to
    // set up and to run, so the same bytes are blended here.
    if (q.angle == 0.0f && flip == 0 && mode == SDL_BLENDMODE_BLEND) {
        const uint8_t tint[4] = {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
        if (CopyWindow(t, src, where, true, tint)) return;
    }
    // At another size than the picture's and not kept resized (a zoom passing through,
    // particles): SDL's scaled blit sets up a stretched copy each time, and its rounding depends
    // on where the clip cuts the draw.
    if (q.angle == 0.0f && flip == 0 && (src.w != where.width || src.h != where.height) &&
        (mode == SDL_BLENDMODE_BLEND || (mode == SDL_BLENDMODE_NONE && FullColour(c)))) {
        const uint8_t tint[4] = {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
        if (ScaleWindow(t, src, where, mode == SDL_BLENDMODE_BLEND, tint, tex->filterMode == FilterMode::Point)) return;
    }
    ApplyClip();
    SDL_SetTextureBlendMode(t, mode);
    SDL_SetTextureColorMod(t, Byte(c.r), Byte(c.g), Byte(c.b));
    SDL_SetTextureAlphaMod(t, Byte(c.a));
    if (q.angle == 0.0f && flip == 0) {
        SDL_RenderCopyF(ctx_->renderer, t, &src, &dst);
        return;
    }
    SDL_FPoint center{q.pivot.x * q.dst.width, q.pivot.y * q.dst.height};
    SDL_RenderCopyExF(ctx_->renderer, t, &src, &dst, q.angle, &center, static_cast<SDL_RendererFlip>(flip));
}

void SdlBackend::DrawGeometry(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                              const RenderState& state) {
    if (notesStillShown()) StillShown(texture, state.effect);
    if (!target_ && ctx_->software) {
        // It may reach anywhere: no draw after it is held back.
        UnderlayDraw d;
        d.reach = WindowUnderlay::kEverywhere;
        if (underlay_.current.size() < WindowUnderlay::kMaxRecorded) underlay_.current.push_back(d);
        ResolveUnderlay();
    }
    if (target_ || areas_.size() <= 1) {
        DrawGeometryInArea(texture, vertices, indices, state);
        return;
    }
    for (const RectInt& a : areas_) {
        frameArea_ = a;
        SetClip(clip_);
        DrawGeometryInArea(texture, vertices, indices, state);
    }
}

void SdlBackend::DrawGeometryInArea(const Texture* texture, std::span<const Vertex> vertices,
                                    std::span<const int> indices, const RenderState& state) {
    if (vertices.empty()) return;
    FlushClear();
    for (int i : indices)
        if (i < 0 || static_cast<size_t>(i) >= vertices.size()) throw RenderError("Geometry index out of range");
    SDL_Texture* t = texture ? static_cast<SDL_Texture*>(Upload(*texture, state.effect)) : nullptr;
    ApplyClip();
    if (t) {
        SDL_SetTextureBlendMode(t, ToSdl(state.blend));
        SDL_SetTextureColorMod(t, 255, 255, 255);
        SDL_SetTextureAlphaMod(t, 255);
    } else {
        SDL_SetRenderDrawBlendMode(ctx_->renderer, ToSdl(state.blend));
    }
    std::vector<SDL_Vertex> vs(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        Color c = Color(vertices[i].color) * state.tint;
        vs[i].position = {vertices[i].position.x, vertices[i].position.y};
        vs[i].color = {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
        vs[i].tex_coord = {vertices[i].uv.x, vertices[i].uv.y};
    }
    ++stats_.draws;
    SDL_RenderGeometry(ctx_->renderer, t, vs.data(), static_cast<int>(vs.size()),
                       indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size()));
}

Image SdlBackend::ReadPixels(const RectInt& rect) {
    ResolveUnderlay();
    FlushClear();
    RectInt r = RectInt::Intersect(rect, {0, 0, targetWidth(), targetHeight()});
    Image out(r.width, r.height);
    if (r.empty()) return out;
    SDL_Rect sr{r.x, r.y, r.width, r.height};
    if (SDL_RenderReadPixels(ctx_->renderer, &sr, SDL_PIXELFORMAT_RGBA32, out.pixels().data(), r.width * 4) != 0)
        throw RenderError(std::string("Cannot read pixels back: ") + SDL_GetError());
    return out;
}

}  // namespace Engine
