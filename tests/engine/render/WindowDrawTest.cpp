#include <gtest/gtest.h>

#include <memory>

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
    std::unique_ptr<SdlBackend> backend;
    std::shared_ptr<Texture> background;
};

// Translucent fills are blended straight in the window's pixels; a texture target still goes
// through SDL. Both must give the same bytes.
TEST_F(WindowDraw, TranslucentFillsMatchSdlsOwnBlending) {
    const Color colours[] = {Color(0, 0, 0, 0.62f), Color(1, 1, 1, 0.01f), Color(0.2f, 0.7f, 0.9f, 0.5f),
                             Color(1, 0.3f, 0, 0.99f), Color(0.5f, 0.5f, 0.5f, 0.25f)};
    auto texture = std::make_shared<RenderTexture>(kW, kH);
    for (const Color& c : colours) {
        backend->BeginFrame();
        backend->Draw(Copy(*background, {0, 0, kW, kH}), replace());
        backend->Draw(Fill({5, 3, 70, 50}, c));
        backend->SetClip(RectInt{40, 0, 50, 30});
        backend->Draw(Fill({0, 0, kW, kH}, c));  // clipped
        backend->SetClip(std::nullopt);
        Image window = backend->ReadPixels({0, 0, kW, kH});

        backend->SetTarget(texture.get());
        backend->Draw(Copy(*background, {0, 0, kW, kH}), replace());
        backend->Draw(Fill({5, 3, 70, 50}, c));
        backend->SetClip(RectInt{40, 0, 50, 30});
        backend->Draw(Fill({0, 0, kW, kH}, c));
        backend->SetClip(std::nullopt);
        Image inTexture = backend->ReadPixels({0, 0, kW, kH});
        backend->SetTarget(nullptr);
        backend->Present();
        ExpectSameColours(window, inTexture);
    }
}

// Textures with their own alpha, drawn at their size, are blended straight in the window's pixels
// too; clipped, partly outside the window or from part of an atlas, they match SDL's blending.
TEST_F(WindowDraw, TranslucentCopiesMatchSdlsOwnBlending) {
    auto sprite = std::make_shared<Texture>(40, 30);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            sprite->SetPixel(x, y, Color32(static_cast<uint8_t>(x * 6), static_cast<uint8_t>(255 - y * 8),
                                           static_cast<uint8_t>(x * y), static_cast<uint8_t>((x * 40 + y * 7) % 256)));
    sprite->Apply();
    auto texture = std::make_shared<RenderTexture>(kW, kH);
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
    backend->BeginFrame();
    drawAll();
    Image window = backend->ReadPixels({0, 0, kW, kH});
    backend->SetTarget(texture.get());
    drawAll();
    Image inTexture = backend->ReadPixels({0, 0, kW, kH});
    backend->SetTarget(nullptr);
    backend->Present();
    ExpectSameColours(window, inTexture);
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

}  // namespace
