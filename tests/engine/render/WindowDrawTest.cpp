#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/render/RenderBackend.h"
#include "engine/render/SdlBackend.h"
#include "engine/render/Texture.h"
#include "support/SoftwareBackend.h"

using namespace Engine;

namespace {

constexpr int kW = 96, kH = 64;

// A background with every channel running through many values, so blending rounds every way.
std::shared_ptr<Texture> Gradient() {
    auto t = std::make_shared<Texture>(kW, kH);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            t->SetPixel(x, y, Color32(static_cast<uint8_t>(x * 255 / (kW - 1)), static_cast<uint8_t>(y * 4),
                                      static_cast<uint8_t>((x * 7 + y * 13) & 255), 255));
    t->Apply();
    return t;
}

// 40 x 30 with every alpha from clear to opaque.
std::shared_ptr<Texture> Sprite() {
    auto t = std::make_shared<Texture>(40, 30);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            t->SetPixel(x, y, Color32(static_cast<uint8_t>(x * 6), static_cast<uint8_t>(255 - y * 8),
                                      static_cast<uint8_t>(x * y), static_cast<uint8_t>((x * 40 + y * 7) % 256)));
    t->Apply();
    return t;
}

Quad Copy(const Texture& t, RectInt at) {
    Quad q;
    q.texture = &t;
    q.dst = {static_cast<float>(at.x), static_cast<float>(at.y), static_cast<float>(at.width),
             static_cast<float>(at.height)};
    return q;
}

Quad Fill(RectInt at, Color c) {
    Quad q;
    q.dst = {static_cast<float>(at.x), static_cast<float>(at.y), static_cast<float>(at.width),
             static_cast<float>(at.height)};
    q.color = c;
    return q;
}

void ExpectSameColours(const Image& a, const Image& b) {
    ASSERT_EQ(a.width(), b.width());
    ASSERT_EQ(a.height(), b.height());
    int differ = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            Color32 p = a.GetPixel(x, y), q = b.GetPixel(x, y);
            if (p.r != q.r || p.g != q.g || p.b != q.b) {
                if (differ++ < 3) ADD_FAILURE() << "at " << x << "," << y;
            }
        }
    EXPECT_EQ(differ, 0);
}

class WindowDraw : public ::testing::Test {
protected:
    void SetUp() override {
        backend = TestSupport::SoftwareBackend(kW, kH);
        background = Gradient();
    }
    RenderState replace() const {
        RenderState s;
        s.blend = BlendMode::None;
        return s;
    }
    // The same draws into the window (our own loops) and into a texture target (SDL's own
    // drawing): what each shows.
    std::pair<Image, Image> WindowAndTarget(const std::function<void()>& drawAll) {
        if (!target) target = std::make_shared<RenderTexture>(kW, kH);
        backend->BeginFrame();
        drawAll();
        Image window = backend->ReadPixels({0, 0, kW, kH});
        backend->SetTarget(target.get());
        drawAll();
        Image inTexture = backend->ReadPixels({0, 0, kW, kH});
        backend->SetTarget(nullptr);
        backend->Present();
        return {std::move(window), std::move(inTexture)};
    }
    std::unique_ptr<SdlBackend> backend;
    std::shared_ptr<Texture> background;
    std::shared_ptr<RenderTexture> target;
};

// Translucent fills are blended straight in the window's pixels; a texture target still goes
// through SDL. Both must give the same bytes.
TEST_F(WindowDraw, TranslucentFillsMatchSdlsOwnBlending) {
    const Color colours[] = {Color(0, 0, 0, 0.62f), Color(1, 1, 1, 0.01f), Color(0.2f, 0.7f, 0.9f, 0.5f),
                             Color(1, 0.3f, 0, 0.99f), Color(0.5f, 0.5f, 0.5f, 0.25f)};
    for (const Color& c : colours) {
        auto [window, inTexture] = WindowAndTarget([&] {
            backend->Draw(Copy(*background, {0, 0, kW, kH}), replace());
            backend->Draw(Fill({5, 3, 70, 50}, c));
            backend->SetClip(RectInt{40, 0, 50, 30});
            backend->Draw(Fill({0, 0, kW, kH}, c));  // clipped
            backend->SetClip(std::nullopt);
        });
        ExpectSameColours(window, inTexture);
    }
}

// Textures with their own alpha, drawn at their size, are blended straight in the window's pixels
// too; clipped, partly outside the window or from part of an atlas, they match SDL's blending.
TEST_F(WindowDraw, TranslucentCopiesMatchSdlsOwnBlending) {
    auto sprite = Sprite();
    auto drawAll = [&] {
        backend->Draw(Copy(*background, {0, 0, kW, kH}), replace());
        backend->Draw(Copy(*sprite, {3, 5, 40, 30}));
        backend->Draw(Copy(*sprite, {kW - 17, kH - 11, 40, 30}));  // partly outside
        Quad part = Copy(*sprite, {50, 2, 21, 13});
        part.src = {9, 7, 21, 13};
        backend->Draw(part);
        backend->SetClip(RectInt{20, 20, 30, 30});
        backend->Draw(Copy(*sprite, {10, 25, 40, 30}));
        backend->SetClip(std::nullopt);
    };
    auto [window, inTexture] = WindowAndTarget(drawAll);
    ExpectSameColours(window, inTexture);
}

// Tinted textures (coloured labels, shadows, fading pictures) are blended in the window's pixels
// as well: every tint, with and without its own alpha, gives SDL's bytes.
TEST_F(WindowDraw, TintedCopiesMatchSdlsOwnBlending) {
    auto sprite = Sprite();
    const Color tints[] = {Color(0.16f, 0.08f, 0.1f, 0.55f), Color(0.47f, 0.35f, 0.27f, 1), Color(1, 1, 1, 0.3f),
                           Color(0, 0, 0, 1), Color(1, 0.5f, 0.25f, 0.999f), Color(0.9f, 0.9f, 1, 0.004f)};
    for (const Color& tint : tints) {
        SCOPED_TRACE(testing::Message() << tint.r << "," << tint.g << "," << tint.b << "," << tint.a);
        auto drawAll = [&] {
            backend->Draw(Copy(*background, {0, 0, kW, kH}), replace());
            Quad q = Copy(*sprite, {3, 5, 40, 30});
            q.color = tint;
            backend->Draw(q);
            q = Copy(*sprite, {kW - 17, kH - 11, 40, 30});  // partly outside
            q.color = tint;
            backend->Draw(q);
            backend->SetClip(RectInt{20, 20, 30, 30});
            q = Copy(*sprite, {10, 25, 40, 30});
            q.color = tint;
            backend->Draw(q);
            backend->SetClip(std::nullopt);
        };
        auto [window, inTexture] = WindowAndTarget(drawAll);
        ExpectSameColours(window, inTexture);
    }
}

// Cut by a clip or by a part frame's area, a picture at another size shows the same pixels as
// when drawn whole (each pixel is filtered by its place in the whole draw), and those pixels are
// close to what SDL's own scaled blit gives.
TEST_F(WindowDraw, ScaledCopiesCutByAPartFrameShowWhatAWholeFrameShows) {
    auto sprite = Sprite();
    // Sizes that change from frame to frame (a zoom passing through), so no resized copy is kept.
    int grow = 0;
    auto drawAll = [&] {
        backend->Draw(Copy(*background, {0, 0, kW, kH}), replace());
        Quad q = Copy(*sprite, {7, 5, 61 + grow, 47 + grow});
        q.color = Color(0.9f, 0.8f, 1, 0.8f);
        backend->Draw(q);
        backend->Draw(Copy(*sprite, {40, 20, 29 + grow, 37 - grow}));
        backend->Draw(Copy(*sprite, {70, 40, 13 + grow, 9 + grow}));
    };
    const auto [ours, bySdl] = WindowAndTarget(drawAll);
    long sum = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const Color32 p = ours.GetPixel(x, y), q = bySdl.GetPixel(x, y);
            sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
        }
    EXPECT_LT(static_cast<double>(sum) / (kW * kH * 3), 3.0) << "the scaled pictures are not where SDL puts them";
    for (const RectInt& area : {RectInt{20, 13, 17, 11}, RectInt{41, 0, 30, 64}, RectInt{0, 30, 96, 3}}) {
        SCOPED_TRACE(testing::Message() << area.x << "," << area.y << " " << area.width << "x" << area.height);
        ++grow;
        backend->BeginFrame();
        drawAll();
        backend->Present();
        const Image whole = backend->ReadPixels({0, 0, kW, kH});
        backend->SetFrameAreas(std::vector<RectInt>{area});
        backend->BeginFrame();
        backend->Draw(Fill({0, 0, kW, kH}, Color::black()), replace());  // what the part frame covers
        drawAll();
        backend->Present();
        backend->SetFrameAreas(std::nullopt);
        ExpectSameColours(backend->ReadPixels({0, 0, kW, kH}), whole);
    }
}

// The window's clear waits for the next draw and is dropped only when that draw replaces every
// pixel it would have set.
TEST_F(WindowDraw, ClearIsDroppedOnlyUnderACopyThatReplacesItAll) {
    auto translucent = std::make_shared<Texture>(kW, kH, Color32(0, 0, 255, 128));
    const Color32 red(255, 0, 0, 255);
    struct Case {
        const char* name;
        std::optional<RectInt> clip;
        RectInt copy;
        bool blended;
        int x, y;           // a pixel to check
        bool expectCleared;  // it shows the clear colour
    };
    const Case cases[] = {
        {"copy over all", std::nullopt, {0, 0, kW, kH}, false, 10, 10, false},
        {"copy over half", std::nullopt, {0, 0, kW / 2, kH}, false, kW - 5, 10, true},
        {"clipped copy", RectInt{0, 0, kW, kH / 2}, {0, 0, kW, kH}, false, 10, kH - 5, true},
        {"translucent copy", std::nullopt, {0, 0, kW, kH}, true, 10, 10, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        backend->BeginFrame();
        backend->Draw(Fill({0, 0, kW, kH}, Color::white()), replace());  // what the window showed
        backend->Clear(Color::red());
        backend->SetClip(c.clip);
        if (c.blended)
            backend->Draw(Copy(*translucent, c.copy));
        else
            backend->Draw(Copy(*background, c.copy), replace());
        backend->SetClip(std::nullopt);
        Color32 p = backend->ReadPixels({c.x, c.y, 1, 1}).GetPixel(0, 0);
        backend->Present();
        if (c.expectCleared) {
            EXPECT_EQ(p.r, red.r);
            EXPECT_EQ(p.g, red.g);
            EXPECT_EQ(p.b, red.b);
        } else if (c.blended) {
            EXPECT_NEAR(p.r, 127, 2);  // blue at half over the red clear, not over white
            EXPECT_LE(p.g, 1);
            EXPECT_NEAR(p.b, 128, 2);
        } else {
            Color32 want = background->GetPixel(c.x, c.y);
            EXPECT_EQ(p.r, want.r);
            EXPECT_EQ(p.g, want.g);
            EXPECT_EQ(p.b, want.b);
        }
    }
}

// A part frame clears only its area; a copy covering that area is enough to drop the clear.
TEST_F(WindowDraw, PartFrameClearCoveredByItsArea) {
    backend->BeginFrame();
    backend->Draw(Fill({0, 0, kW, kH}, Color::white()), replace());
    backend->Present();
    ASSERT_TRUE(backend->SetFrameArea(RectInt{10, 10, 30, 20}));
    backend->BeginFrame();
    backend->Clear(Color::red());
    backend->Draw(Copy(*background, {0, 0, kW, kH}), replace());
    Image img = backend->ReadPixels({0, 0, kW, kH});
    backend->Present();
    backend->SetFrameArea(std::nullopt);
    EXPECT_EQ(img.GetPixel(15, 15).r, background->GetPixel(15, 15).r);
    EXPECT_EQ(img.GetPixel(15, 15).b, background->GetPixel(15, 15).b);
    EXPECT_EQ(img.GetPixel(60, 50), Color32(255, 255, 255, 255));  // outside the part: untouched
}

// Opaque areas of a texture are copied instead of blended; an area with one translucent pixel,
// or one that became translucent since, is still blended.
TEST_F(WindowDraw, OnlyWhollyOpaqueAreasSkipBlending) {
    auto atlas = std::make_shared<Texture>(32, 16, Color32(0, 200, 0, 255));
    atlas->SetPixel(20, 8, Color32(0, 200, 0, 0));  // one clear pixel in the right half
    atlas->Apply();
    auto draw = [&](RectInt src) {
        backend->BeginFrame();
        backend->Draw(Fill({0, 0, kW, kH}, Color::red()), replace());
        Quad q = Copy(*atlas, {0, 0, 16, 16});
        q.src = {static_cast<float>(src.x), static_cast<float>(src.y), static_cast<float>(src.width),
                 static_cast<float>(src.height)};
        backend->Draw(q);
        Image img = backend->ReadPixels({0, 0, 16, 16});
        backend->Present();
        return img;
    };
    Image left = draw({0, 0, 16, 16});
    EXPECT_EQ(left.GetPixel(4, 8), Color32(0, 200, 0, 255));
    Image right = draw({16, 0, 16, 16});
    EXPECT_EQ(right.GetPixel(4, 8), Color32(255, 0, 0, 255));  // the clear pixel shows the red under it
    EXPECT_EQ(right.GetPixel(5, 8), Color32(0, 200, 0, 255));

    atlas->SetPixel(4, 8, Color32(0, 200, 0, 0));
    atlas->Apply();
    EXPECT_EQ(draw({0, 0, 16, 16}).GetPixel(4, 8), Color32(255, 0, 0, 255));
}

// The window's bytes as they are (alpha byte too), row by row.
std::vector<uint8_t> SurfaceBytes(SDL_Surface* s) {
    std::vector<uint8_t> out(static_cast<size_t>(s->w) * static_cast<size_t>(s->h) * 4);
    for (int y = 0; y < s->h; ++y)
        std::memcpy(&out[static_cast<size_t>(y) * static_cast<size_t>(s->w) * 4],
                    static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * static_cast<size_t>(s->pitch),
                    static_cast<size_t>(s->w) * 4);
    return out;
}

// Copies that replace the window's pixels are written straight into it too; whole, clipped,
// partly outside or from part of an atlas, they leave the very bytes SDL's own copy leaves.
TEST_F(WindowDraw, OpaqueCopiesLeaveSdlsBytes) {
    auto sprite = Sprite();
    const Image backgroundPixels = background->image(), spritePixels = sprite->image();
    SDL_Surface* window = SDL_GetWindowSurface(static_cast<SDL_Window*>(backend->nativeWindow()));
    ASSERT_NE(window, nullptr);

    backend->BeginFrame();
    backend->Draw(Copy(*background, {0, 0, kW, kH}));              // opaque: copied though blended
    backend->Draw(Copy(*sprite, {kW - 17, kH - 11, 40, 30}), replace());  // partly outside
    Quad part = Copy(*sprite, {50, 2, 21, 13});
    part.src = {9, 7, 21, 13};
    backend->Draw(part, replace());
    backend->SetClip(RectInt{20, 20, 30, 30});
    backend->Draw(Copy(*sprite, {10, 25, 40, 30}), replace());
    backend->SetClip(std::nullopt);
    const std::vector<uint8_t> got = SurfaceBytes(window);
    backend->Present();

    // The same copies by SDL's own blit from the textures' layout into the window's.
    auto surfaceOf = [](const Image& img) {
        SDL_Surface* rgba = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(img.pixels().data()), img.width(),
                                                               img.height(), 32, img.width() * 4, SDL_PIXELFORMAT_RGBA32);
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(rgba, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(rgba);
        SDL_SetSurfaceBlendMode(argb, SDL_BLENDMODE_NONE);
        return argb;
    };
    SDL_Surface* want = SDL_CreateRGBSurfaceWithFormat(0, window->w, window->h, 32, window->format->format);
    SDL_Surface* bg = surfaceOf(backgroundPixels);
    SDL_Surface* sp = surfaceOf(spritePixels);
    SDL_BlitSurface(bg, nullptr, want, nullptr);
    SDL_Rect at{kW - 17, kH - 11, 40, 30};
    SDL_BlitSurface(sp, nullptr, want, &at);
    SDL_Rect from{9, 7, 21, 13};
    at = {50, 2, 21, 13};
    SDL_BlitSurface(sp, &from, want, &at);
    SDL_Rect clip{20, 20, 30, 30};
    SDL_SetClipRect(want, &clip);
    at = {10, 25, 40, 30};
    SDL_BlitSurface(sp, nullptr, want, &at);
    const std::vector<uint8_t> expected = SurfaceBytes(want);
    SDL_FreeSurface(bg);
    SDL_FreeSurface(sp);
    SDL_FreeSurface(want);
    EXPECT_EQ(got, expected);
}

// Opaque fills are set straight in the window too, with the very bytes SDL's renderer sets:
// unblended ones whatever their alpha, blended ones at full alpha, clipped or partly outside.
TEST_F(WindowDraw, OpaqueFillsLeaveSdlsBytes) {
    SDL_Surface* window = SDL_GetWindowSurface(static_cast<SDL_Window*>(backend->nativeWindow()));
    ASSERT_NE(window, nullptr);
    struct Case {
        RectInt at;
        Color32 colour;
        BlendMode blend;
        std::optional<RectInt> clip;
    };
    const Case cases[] = {
        {{0, 0, kW, kH}, Color32(10, 200, 30, 255), BlendMode::None, std::nullopt},
        {{5, 3, 30, 20}, Color32(250, 1, 128, 255), BlendMode::Alpha, std::nullopt},
        {{kW - 10, kH - 7, 30, 20}, Color32(0, 0, 255, 100), BlendMode::None, std::nullopt},  // partly outside
        {{20, 10, 60, 40}, Color32(77, 66, 55, 255), BlendMode::Alpha, RectInt{30, 15, 20, 20}},
    };
    backend->BeginFrame();
    for (const Case& c : cases) {
        RenderState state;
        state.blend = c.blend;
        backend->SetClip(c.clip);
        backend->Draw(Fill(c.at, static_cast<Color>(c.colour)), state);
    }
    backend->SetClip(std::nullopt);
    const std::vector<uint8_t> got = SurfaceBytes(window);
    backend->Present();

    SDL_Surface* want = SDL_CreateRGBSurfaceWithFormat(0, window->w, window->h, 32, window->format->format);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(want);
    for (const Case& c : cases) {
        SDL_Rect clip = c.clip ? SDL_Rect{c.clip->x, c.clip->y, c.clip->width, c.clip->height} : SDL_Rect{};
        SDL_RenderSetClipRect(sdl, c.clip ? &clip : nullptr);
        SDL_SetRenderDrawBlendMode(sdl, c.blend == BlendMode::None ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(sdl, c.colour.r, c.colour.g, c.colour.b, c.colour.a);
        SDL_Rect r{c.at.x, c.at.y, c.at.width, c.at.height};
        SDL_RenderFillRect(sdl, &r);
    }
    SDL_RenderFlush(sdl);
    const std::vector<uint8_t> expected = SurfaceBytes(want);
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(want);
    EXPECT_EQ(got, expected);
}

// Clips reach SDL only when SDL draws. A clip changed while only the backend's own copies ran,
// or the areas of a part frame, still bound each kind of draw that SDL does.
TEST_F(WindowDraw, SdlDrawsKeepTheClipSetMeanwhile) {
    auto sprite = std::make_shared<Texture>(kW, kH, Color32(0, 0, 255, 255));
    const Vertex corners[] = {{{0, 0}, Color32(0, 0, 255, 255), {0, 0}},
                              {{kW, 0}, Color32(0, 0, 255, 255), {1, 0}},
                              {{kW, kH}, Color32(0, 0, 255, 255), {1, 1}},
                              {{0, kH}, Color32(0, 0, 255, 255), {0, 1}}};
    const int indices[] = {0, 1, 2, 0, 2, 3};
    enum class Kind { OpaqueFill, TintedCopy, FlippedCopy, Geometry };
    const RectInt clip{30, 20, 20, 10};
    for (Kind kind : {Kind::OpaqueFill, Kind::TintedCopy, Kind::FlippedCopy, Kind::Geometry})
        for (bool partFrame : {false, true}) {
            SCOPED_TRACE(static_cast<int>(kind) * 2 + partFrame);
            backend->BeginFrame();
            backend->Draw(Fill({0, 0, kW, kH}, Color::white()), replace());
            backend->Present();
            if (partFrame) {
                ASSERT_TRUE(backend->SetFrameAreas(std::vector<RectInt>{{0, 0, 40, 40}, {60, 0, 30, 40}}));
            }
            backend->BeginFrame();
            backend->SetClip(RectInt{0, 0, 10, 10});
            backend->Draw(Copy(*background, {0, 0, kW, kH}), replace());  // the backend's own copy
            backend->SetClip(partFrame ? std::nullopt : std::optional<RectInt>(clip));
            Quad q = Copy(*sprite, {0, 0, kW, kH});
            switch (kind) {
                case Kind::OpaqueFill: backend->Draw(Fill({0, 0, kW, kH}, Color::blue()), replace()); break;
                case Kind::TintedCopy: q.color = Color(0.5f, 0.5f, 1, 1); backend->Draw(q); break;
                case Kind::FlippedCopy: q.flipX = true; backend->Draw(q); break;
                case Kind::Geometry: backend->DrawGeometry(nullptr, corners, indices); break;
            }
            Image img = backend->ReadPixels({0, 0, kW, kH});
            backend->Present();
            backend->SetFrameAreas(std::nullopt);
            int outside = 0, inside = 0;
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x) {
                    const bool in = partFrame ? (x < 40 || (x >= 60 && x < 90)) && y < 40
                                              : x >= clip.x && x < clip.xMax() && y >= clip.y && y < clip.yMax();
                    const bool blue = img.GetPixel(x, y).b > 200 && img.GetPixel(x, y).g < 200 &&
                                      img.GetPixel(x, y).r < 200;
                    if (blue) (in ? inside : outside) += 1;
                }
            EXPECT_EQ(outside, 0);
            EXPECT_GT(inside, 0);
        }
}

// A sprite moving down over a background and a translucent panel, drawn in part frames (its
// old and new place, and a still corner) against the same scene drawn whole in another window.
// The layers under the sprite are copied from a kept picture of them; each change of those layers
// (their pixels, their place, their clip), frames in which nothing moved, and the sprite leaving
// the picture must show exactly what drawing every layer gives.
TEST(WindowUnderlay, PartFramesMatchWholeFramesWhileTheLayersUnderChange) {
    constexpr int w = 160, h = 240;
    auto parts = TestSupport::SoftwareBackend(w, h), whole = TestSupport::SoftwareBackend(w, h);
    // Each window its own textures: a texture keeps the copy of one backend at a time.
    struct Layers {
        std::shared_ptr<Texture> background = std::make_shared<Texture>(w / 2, h / 2);  // drawn twice its size
        std::shared_ptr<Texture> panel = std::make_shared<Texture>(120, 200);
        std::shared_ptr<Texture> sprite = std::make_shared<Texture>(16, 16);
        Layers() {
            for (int y = 0; y < h / 2; ++y)
                for (int x = 0; x < w / 2; ++x)
                    background->SetPixel(x, y, Color32(static_cast<uint8_t>(x * 3), static_cast<uint8_t>(y * 2),
                                                       static_cast<uint8_t>((x * 7 + y * 13) & 255), 255));
            background->Apply();
            PaintPanel(0);
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x)
                    sprite->SetPixel(x, y, Color32(250, static_cast<uint8_t>(x * 16), 30, x == 0 || y == 15 ? 100 : 255));
            sprite->Apply();
        }
        void PaintPanel(int shade) {
            for (int y = 0; y < 200; ++y)
                for (int x = 0; x < 120; ++x)
                    panel->SetPixel(x, y, Color32(static_cast<uint8_t>(shade + x), static_cast<uint8_t>(y), 90,
                                                  static_cast<uint8_t>((x * 5 + y * 3 + shade) % 256)));
            panel->Apply();
        }
    };
    Layers partLayers, wholeLayers;
    RectInt panelAt{20, 10, 120, 200};
    std::optional<RectInt> panelClip;
    auto draw = [&](SdlBackend& b, RectInt spriteAt) {
        const Layers& l = &b == parts.get() ? partLayers : wholeLayers;
        b.Clear(Color::black());
        b.Draw(Copy(*l.background, {0, 0, w, h}));
        b.SetClip(panelClip);
        b.Draw(Copy(*l.panel, panelAt));
        b.SetClip(std::nullopt);
        b.Draw(Copy(*l.sprite, spriteAt));
    };
    auto frame = [&](SdlBackend& b, RectInt spriteAt, const std::optional<std::vector<RectInt>>& areas) {
        if (areas) {
            ASSERT_TRUE(b.SetFrameAreas(areas));
        }
        b.BeginFrame();
        draw(b, spriteAt);
        b.Present();
        b.SetFrameAreas(std::nullopt);
    };
    auto surfaceOf = [](SdlBackend& b) { return SDL_GetWindowSurface(static_cast<SDL_Window*>(b.nativeWindow())); };

    RectInt was{60, 10, 16, 16};
    // Whole frames first, until both hold the background's resized copy: SDL's own scaled copy,
    // used before, rounds a clipped copy apart from a whole one.
    for (int i = 0; i < 3; ++i) {
        frame(*parts, was, std::nullopt);
        frame(*whole, was, std::nullopt);
    }
    for (int f = 1; f <= 48; ++f) {
        SCOPED_TRACE(f);
        RectInt now = f == 30 || f == 31 ? was : RectInt{60, 10 + 3 * f, 16, 16};  // still for two frames
        if (f == 8) {
            partLayers.PaintPanel(60);
            wholeLayers.PaintPanel(60);
        }
        if (f == 16) panelAt.x += 1;
        if (f == 24) panelClip = RectInt{0, 0, w, now.y + 8};
        const std::vector<RectInt> areas{RectInt::Union(was, now), {100, 12, 4, 4}};
        frame(*parts, now, areas);
        frame(*whole, now, std::nullopt);
        const std::vector<uint8_t> got = SurfaceBytes(surfaceOf(*parts)), want = SurfaceBytes(surfaceOf(*whole));
        int differ = 0;
        for (const RectInt& a : areas)
            for (int y = a.y; y < a.yMax(); ++y)
                for (int x = a.x; x < a.xMax(); ++x)
                    differ += std::memcmp(&got[(static_cast<size_t>(y) * w + x) * 4],
                                          &want[(static_cast<size_t>(y) * w + x) * 4], 4) != 0;
        ASSERT_EQ(differ, 0);
        was = now;
    }
    // The picture served the frames; without it this test would prove nothing.
    EXPECT_GT(parts->underlayCopies(), 30);
}

}  // namespace
