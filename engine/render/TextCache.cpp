/*
 * Turns styled text into white textures and keeps them for reuse between draws. A lookup builds a
 * byte key from style and text; a hit moves the entry to the front of the recency list, while a
 * miss rasterises, stores and then trims. The list and the map hold the same keys and the byte
 * total follows them, so entries leave through Drop, or all together in Clear.
 */
#include "engine/render/TextCache.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/render/Font.h"
#include "engine/render/RenderError.h"
#include "engine/render/SdlSurface.h"

namespace Engine {

namespace {

// The style's numbers go into the key as their bytes: asked for on every draw of every label,
// the key must be cheap to build (formatting floats was a good part of a frame's text work).
std::string KeyOf(const std::string& text, const TextStyle& s) {
    std::string k;
    k.reserve(s.font.size() + text.size() + 24);
    k += s.font;
    k += '\x1f';
    auto raw = [&k](const auto& v) { k.append(reinterpret_cast<const char*>(&v), sizeof v); };
    raw(s.size);
    raw(s.maxWidth);
    raw(s.lineSpacing);
    raw(static_cast<int>(s.align));
    raw(s.outline);
    // The text comes last, after fields of fixed size, so it needs no terminator. A new style
    // field that changes the picture must join the key too.
    k += text;
    return k;
}

Image Rasterise(const std::string& text, const TextStyle& style) {
    auto font = Font::Get(style.font);
    auto handle = font->Handle(style.size);
    auto* f = static_cast<TTF_Font*>(handle.get());
    auto lines = font->WrapLines(text, style.size, style.maxWidth);
    int outline = std::max(0, style.outline);
    TTF_SetFontOutline(f, outline);
    std::vector<Image> rendered;
    int width = 0;
    for (auto& l : lines) {
        if (l.empty()) {
            rendered.emplace_back();
            continue;
        }
        SdlSurfacePtr s(TTF_RenderUTF8_Blended(f, l.c_str(), SDL_Color{255, 255, 255, 255}));
        if (!s) {
            // The outline is a setting of the font handle, so the failing path puts it back to 0
            // as well.
            TTF_SetFontOutline(f, 0);
            throw RenderError(std::string("Cannot draw text: ") + TTF_GetError());
        }
        rendered.push_back(ImageFromSurface(s.get()));
        width = std::max(width, rendered.back().width());
    }
    TTF_SetFontOutline(f, 0);
    // The outline adds its thickness above and below a line. With a line skip of 30, outline 2 and
    // spacing 4, lines are 34 high and start 38 apart, so three need 2 * 38 + 34 = 110 pixels.
    int lineHeight = TTF_FontLineSkip(f) + 2 * outline;
    int step = lineHeight + static_cast<int>(std::lround(style.lineSpacing));
    int n = static_cast<int>(lines.size());
    int height = std::max(1, (n - 1) * step + lineHeight);
    Image out(std::max(1, width), height);
    for (int i = 0; i < n; ++i) {
        const Image& li = rendered[static_cast<size_t>(i)];
        int x = 0;
        if (style.align == TextAlign::Center) x = (width - li.width()) / 2;
        if (style.align == TextAlign::Right) x = width - li.width();
        out.Blit(li, x, i * step);
    }
    return out;
}

}  // namespace

std::shared_ptr<Texture> TextCache::Get(const std::string& text, const TextStyle& style) {
    if (text.empty() || style.size <= 0) return nullptr;
    std::string key = KeyOf(text, style);
    if (auto it = entries_.find(key); it != entries_.end()) {
        Entry& e = it->second;
        order_.splice(order_.begin(), order_, e.order);
        if (e.frame != frame_) ++e.framesShown;
        e.frame = frame_;
        return e.texture;
    }
    // Rasterising comes before the bookkeeping, so a RenderError from it leaves the cache
    // unchanged.
    auto tex = std::make_shared<Texture>(Rasterise(text, style));
    const size_t bytes = static_cast<size_t>(tex->width()) * static_cast<size_t>(tex->height()) * 4;
    order_.push_front(key);
    entries_.emplace(std::move(key), Entry{tex, order_.begin(), frame_, 1, bytes});
    bytes_ += bytes;
    Trim();
    return tex;
}

void TextCache::Trim() {
    while (!order_.empty()) {
        auto it = entries_.find(order_.back());
        // At least one entry is allowed, and the newest sits at the front, so the text Get has
        // just added survives.
        const bool overCount = entries_.size() > std::max<size_t>(1, capacity_);
        // Over the budget alone, an oldest entry drawn in this frame or the last one (and so
        // everything newer) stays: the rest of this frame is likely to draw it again.
        const bool overBytes = bytes_ > byteBudget_ && it->second.frame + 1 < frame_;
        if (!overCount && !overBytes) break;
        Drop(it);
    }
}

void TextCache::Drop(std::unordered_map<std::string, Entry>::iterator it) {
    bytes_ -= it->second.bytes;
    // The list node goes first: its iterator lives in the map entry erased next.
    order_.erase(it->second.order);
    entries_.erase(it);
}

void TextCache::NextFrame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        const Entry& e = it->second;
        auto next = std::next(it);
        // Drawn in frames 5, 6 and 7, an entry has framesShown 3 and goes when frame 11 starts, as
        // 11 - 7 > 3.
        if (frame_ - e.frame > std::min(e.framesShown, idleFrames_)) Drop(it);
        it = next;
    }
}

void TextCache::Clear() {
    entries_.clear();
    order_.clear();
    bytes_ = 0;
}

}  // namespace Engine
