#include <gtest/gtest.h>

#include <cmath>

#include "RenderFixture.h"
#include "engine/render/RenderError.h"
#include "engine/render/TextCache.h"

using namespace Engine;
using RenderTest::Solid;

namespace {

constexpr Color32 kBlack(0, 0, 0, 255), kWhite(255, 255, 255, 255), kRed(255, 0, 0, 255), kGreen(0, 255, 0, 255),
    kBlue(0, 0, 255, 255);

class Backend : public RenderTest::SoftwareTarget {};

TEST_F(Backend, ClipHidesWhatLiesOutside) {
    struct Case {
        RectInt clip;
        RectInt expectLit;  // clip within the target
    };
    const Case cases[] = {
        {{10, 10, 30, 20}, {10, 10, 30, 20}},
        {{-20, -5, 50, 40}, {0, 0, 30, 35}},   // partly outside the target
        {{190, 100, 40, 40}, {190, 100, 10, 20}},
    };
    for (const auto& c : cases) {
        backend->SetClip(std::nullopt);
        backend->Clear(Color::black());
        backend->SetClip(c.clip);
        backend->Draw(Solid(0, 0, kW, kH, Color::white()));
        backend->SetClip(std::nullopt);
        EXPECT_EQ(Lit({0, 0, kW, kH}), c.expectLit.width * c.expectLit.height);
        EXPECT_EQ(Lit(c.expectLit), c.expectLit.width * c.expectLit.height);
    }
}

TEST_F(Backend, EmptyClipHidesEverything) {
    backend->SetClip(RectInt{300, 300, 10, 10});
    backend->Draw(Solid(0, 0, kW, kH, Color::white()));
    backend->SetClip(RectInt{10, 10, 0, 0});
    backend->Draw(Solid(0, 0, kW, kH, Color::white()));
    backend->SetClip(std::nullopt);
    EXPECT_EQ(Lit({0, 0, kW, kH}), 0);
}

TEST_F(Backend, LaterDrawsCoverEarlierOnes) {
    backend->Draw(Solid(10, 10, 50, 50, Color::red()));
    backend->Draw(Solid(30, 30, 50, 50, Color::green()));
    EXPECT_EQ(At(20, 20), kRed);
    EXPECT_EQ(At(40, 40), kGreen);
    backend->Draw(Solid(30, 30, 50, 50, Color::green()));
    backend->Draw(Solid(10, 10, 50, 50, Color::red()));
    EXPECT_EQ(At(40, 40), kRed);
    EXPECT_EQ(At(70, 70), kGreen);
}

TEST_F(Backend, SlicedSpriteKeepsCornersAndStretchesTheRest) {
    // 48 x 48: 16-pixel red corners, green edges, blue centre.
    Image img(48, 48, kBlue);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) {
            bool ex = x < 16 || x >= 32, ey = y < 16 || y >= 32;
            if (ex && ey) img.SetPixel(x, y, kRed);
            else if (ex || ey) img.SetPixel(x, y, kGreen);
        }
    Texture tex(img);
    tex.filterMode = FilterMode::Point;
    backend->DrawSliced(&tex, {}, 16, 16, 16, 16, {20, 10, 160, 100}, 1.0f, Color::white());
    // Corners stay 16 x 16 wherever they are.
    for (auto [x, y] : {std::pair{20, 10}, {35, 25}, {179, 10}, {164, 25}, {20, 109}, {179, 109}, {164, 94}})
        EXPECT_EQ(At(x, y), kRed) << x << "," << y;
    EXPECT_EQ(At(37, 27), kBlue);
    EXPECT_EQ(At(100, 12), kGreen);   // top edge stretched
    EXPECT_EQ(At(22, 60), kGreen);    // left edge stretched
    EXPECT_EQ(At(100, 60), kBlue);    // centre stretched
    EXPECT_EQ(At(19, 60), kBlack);    // nothing outside dst
}

TEST_F(Backend, SlicedSpriteSmallerThanItsCornersShrinksThemEvenly) {
    Image img(48, 48, kRed);
    Texture tex(img);
    tex.filterMode = FilterMode::Point;
    backend->DrawSliced(&tex, {}, 16, 16, 16, 16, {0, 0, 20, 20}, 1.0f, Color::white(), {}, true);
    EXPECT_EQ(Lit({0, 0, 20, 20}), 400);
    EXPECT_EQ(Lit({20, 0, 10, 30}), 0);
}

TEST_F(Backend, SlicedPartsTileTheirRectangleWithoutSeamsAtAnyPlacement) {
    // Opaque picture with dark borders: a gap between parts shows the black background, an
    // overlap or a stray strip shows outside the rounded destination.
    Image img(48, 48, kBlue);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x)
            if (x < 16 || y < 16 || x >= 32 || y >= 32) img.SetPixel(x, y, kRed);
    Texture tex(img);
    tex.filterMode = FilterMode::Point;
    struct Case {
        Rect dst;
        float scale;
    };
    for (Case c : {Case{{20.4f, 10.6f, 101.3f, 57.7f}, 1.0f}, Case{{7.5f, 3.5f, 63.0f, 41.0f}, 0.75f},
                   Case{{30.7f, 20.2f, 77.9f, 33.3f}, 1.37f}, Case{{0.6f, 0.4f, 25.1f, 19.9f}, 0.5f},
                   Case{{11.49f, 9.51f, 150.02f, 80.98f}, 0.33f}}) {
        backend->Clear(Color::black());
        backend->DrawSliced(&tex, {}, 16, 16, 16, 16, c.dst, c.scale, Color::white());
        int x0 = static_cast<int>(std::lround(c.dst.x)), x1 = static_cast<int>(std::lround(c.dst.xMax()));
        int y0 = static_cast<int>(std::lround(c.dst.y)), y1 = static_cast<int>(std::lround(c.dst.yMax()));
        RectInt inside{x0, y0, x1 - x0, y1 - y0};
        EXPECT_EQ(Lit(inside), inside.width * inside.height) << c.dst.x << "," << c.dst.y << " x" << c.scale;
        EXPECT_EQ(Lit({0, 0, kW, kH}), inside.width * inside.height) << c.dst.x << "," << c.dst.y << " x" << c.scale;
    }
}

TEST_F(Backend, TextureSourceRectAndColourTint) {
    Image img(4, 2, kRed);
    for (int y = 0; y < 2; ++y)
        for (int x = 2; x < 4; ++x) img.SetPixel(x, y, kWhite);
    Texture tex(img);
    tex.filterMode = FilterMode::Point;
    Quad q;
    q.texture = &tex;
    q.src = {2, 0, 2, 2};
    q.dst = {0, 0, 20, 20};
    q.color = Color(0, 1, 0, 1);
    backend->Draw(q);
    EXPECT_EQ(At(10, 10), kGreen);   // white part, tinted green; the red half never shows
}

TEST_F(Backend, RenderStatesChangeTheColour) {
    Image img(2, 2, Color32(200, 40, 40, 255));
    Texture tex(img);
    struct Case {
        RenderState state;
        Color colour;
        Color32 expect;
    };
    const Case cases[] = {
        {{BlendMode::Alpha, ColorEffect::Normal, Color::white()}, Color::white(), Color32(200, 40, 40, 255)},
        {{BlendMode::Alpha, ColorEffect::Grey, Color::white()}, Color::white(), Color32(88, 88, 88, 255)},
        {{BlendMode::Alpha, ColorEffect::White, Color::white()}, Color(0, 0, 1, 1), kBlue},
        {{BlendMode::Alpha, ColorEffect::Normal, Color(1, 1, 1, 0.5f)}, Color::white(), Color32(100, 20, 20, 255)},
        {{BlendMode::Alpha, ColorEffect::Normal, Color(0.5f, 1, 1, 1)}, Color::white(), Color32(100, 40, 40, 255)},
    };
    for (const auto& c : cases) {
        backend->Clear(Color::black());
        Quad q;
        q.texture = &tex;
        q.dst = {0, 0, 10, 10};
        q.color = c.colour;
        backend->Draw(q, c.state);
        Color32 got = At(5, 5);
        EXPECT_NEAR(got.r, c.expect.r, 3);
        EXPECT_NEAR(got.g, c.expect.g, 3);
        EXPECT_NEAR(got.b, c.expect.b, 3);
    }
}

TEST_F(Backend, AdditiveBlendAddsLight) {
    backend->Draw(Solid(0, 0, 10, 10, Color(0.4f, 0, 0, 1)));
    RenderState add;
    add.blend = BlendMode::Additive;
    backend->Draw(Solid(0, 0, 10, 10, Color(0.4f, 0.2f, 0, 1)), add);
    Color32 p = At(5, 5);
    EXPECT_NEAR(p.r, 204, 3);
    EXPECT_NEAR(p.g, 51, 3);
}

TEST_F(Backend, ChangedPixelsAreUploadedAgainAfterApply) {
    Texture tex(2, 2, kRed);
    Quad q;
    q.texture = &tex;
    q.dst = {0, 0, 10, 10};
    backend->Draw(q);
    EXPECT_EQ(At(5, 5), kRed);
    tex.SetPixels(Image(2, 2, kGreen));
    tex.Apply();
    backend->Draw(q);
    EXPECT_EQ(At(5, 5), kGreen);
}

// The software renderer keeps its own copy of an uploaded picture, so the texture lets go of
// its CPU pixels; every way of reading or changing them must still see the same picture.
TEST_F(Backend, ReleasedPixelsReadBackAsUploadedAndStayEditable) {
    Image img(6, 4, kRed);
    for (int y = 0; y < 4; ++y) img.SetPixel(5, y, Color32(10, 20, 30, 128));
    img.SetPixel(2, 3, kBlue);
    Texture tex(img);
    tex.filterMode = FilterMode::Point;
    Quad q;
    q.texture = &tex;
    q.dst = {0, 0, 60, 40};
    backend->Draw(q);
    ASSERT_FALSE(tex.pixelsInMemory());
    EXPECT_EQ(tex.width(), 6);
    EXPECT_EQ(tex.height(), 4);
    EXPECT_EQ(tex.ReadArea({4, 2, 5, 5}), img.Crop({4, 2, 2, 2}));  // clipped, and still released
    EXPECT_FALSE(tex.pixelsInMemory());

    // A colour effect needs the whole picture: it comes back, then goes again after the upload.
    RenderState grey{BlendMode::Alpha, ColorEffect::Grey, Color::white()};
    backend->Draw(q, grey);
    EXPECT_FALSE(tex.pixelsInMemory());
    EXPECT_EQ(tex.image(), img);
    EXPECT_EQ(tex.GetPixel(2, 3), kBlue);

    tex.SetPixel(0, 0, kGreen);  // an edit after release keeps every other pixel
    tex.Apply();
    backend->Clear(Color::black());
    backend->Draw(q);
    EXPECT_EQ(At(5, 5), kGreen);
    EXPECT_EQ(At(25, 35), kBlue);
    EXPECT_EQ(At(15, 15), kRed);

    Texture kept(img);
    kept.keepPixels = true;
    q.texture = &kept;
    backend->Draw(q);
    EXPECT_TRUE(kept.pixelsInMemory());
}

// A picture not drawn for a while lets go of its upload, and of the pixels its loader can make
// again; drawn again it is uploaded anew and looks the same. Pixels that only the upload holds
// (no loader, or changed since loading) keep it, so nothing is lost; a picture drawn on keeps it.
TEST_F(Backend, APictureNotDrawnForAWhileLetsGoOfItsUploadAndDrawsTheSameAgain) {
    Image img(4, 4, kRed);
    img.SetPixel(1, 2, kBlue);
    int loads = 0;
    auto loader = [&] {
        ++loads;
        return img;
    };
    auto loaded = std::make_shared<Texture>(4, 4, loader);
    auto edited = std::make_shared<Texture>(4, 4, loader);
    auto released = std::make_shared<Texture>(img);
    auto kept = std::make_shared<Texture>(img);
    kept->keepPixels = true;
    auto busy = std::make_shared<Texture>(4, 4, loader);
    const std::shared_ptr<Texture> all[] = {loaded, edited, released, kept, busy};
    auto frame = [&](bool everything) {
        backend->BeginFrame();
        backend->SetTarget(target.get());
        backend->Clear(Color::black());
        for (size_t i = 0; i < std::size(all); ++i) {
            if (!everything && all[i] != busy) continue;
            Quad q;
            q.texture = all[i].get();
            q.dst = {static_cast<float>(10 * i), 0, 4, 4};
            backend->Draw(q);
        }
        return backend->stats().uploads;
    };
    EXPECT_EQ(frame(true), 5);
    edited->SetPixel(0, 0, kGreen);
    edited->Apply();
    EXPECT_EQ(frame(true), 1);
    ASSERT_EQ(loads, 3);
    ASSERT_EQ(backend->uploadsHeld(), 5u);

    int uploads = 0;
    for (uint64_t f = 0; f < SdlBackend::kUploadKeepFrames + 240; ++f) uploads += frame(false);
    EXPECT_EQ(uploads, 0) << "a picture drawn on keeps its upload";
    EXPECT_EQ(backend->uploadsDropped(), 2);  // loaded and kept
    EXPECT_EQ(backend->uploadsHeld(), 3u);
    EXPECT_FALSE(loaded->pixelsLoaded());
    EXPECT_TRUE(kept->pixelsInMemory());
    EXPECT_TRUE(busy->pixelsLoaded());

    EXPECT_EQ(frame(true), 2);
    EXPECT_EQ(loads, 4) << "only the picture let go is made again";
    Image editedImg = img;
    editedImg.SetPixel(0, 0, kGreen);
    const Image expect[] = {img, editedImg, img, img, img};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(backend->ReadPixels({10 * i, 0, 4, 4}), expect[i]) << i;
    EXPECT_EQ(backend->uploadsHeld(), 5u);
}

// A picture on screen keeps its upload while part frames change only other places, whether the
// part frame is given its call (and draws it nowhere) or leaves the call out.
TEST_F(Backend, APictureOnScreenKeepsItsUploadThroughPartFrames) {
    auto still = std::make_shared<Texture>(4, 4, [] { return Image(4, 4, kRed); });
    auto left = std::make_shared<Texture>(4, 4, [] { return Image(4, 4, kBlue); });
    auto frame = [&](std::optional<std::vector<RectInt>> areas) {
        backend->SetFrameAreas(areas);
        backend->BeginFrame();
        Quad q;
        q.texture = still.get();
        q.dst = {40, 40, 4, 4};
        backend->Draw(q);
        if (!areas) {
            q.texture = left.get();
            q.dst = {50, 40, 4, 4};
            backend->Draw(q);
        } else {
            backend->StillShown(left.get(), ColorEffect::Normal);  // its call left out
        }
        backend->Present();
        backend->SetFrameAreas(std::nullopt);
        return backend->stats().uploads;
    };
    EXPECT_EQ(frame(std::nullopt), 2);
    for (uint64_t f = 0; f < SdlBackend::kUploadKeepFrames + 240; ++f) frame(std::vector<RectInt>{{0, 0, 8, 8}});
    EXPECT_EQ(backend->uploadsDropped(), 0);
    EXPECT_EQ(frame(std::nullopt), 0) << "a picture on screen was made again";
}

// A picture made by a loader and only read in part (to cut or resize it) is not held whole
// afterwards; one that keeps its pixels does hold them.
TEST(TextureLoader, APartReadLeavesNoWholePictureBehind) {
    Image img(4, 4, kRed);
    img.SetPixel(2, 1, kBlue);
    int loads = 0;
    Texture tex(4, 4, [&] {
        ++loads;
        return img;
    });
    EXPECT_EQ(tex.ReadArea({1, 1, 2, 2}), img.Crop({1, 1, 2, 2}));
    EXPECT_FALSE(tex.pixelsLoaded());
    EXPECT_EQ(tex.image(), img);
    EXPECT_EQ(loads, 2);
    Texture kept(4, 4, [&] { return img; });
    kept.keepPixels = true;
    EXPECT_EQ(kept.ReadArea({1, 1, 2, 2}), img.Crop({1, 1, 2, 2}));
    EXPECT_TRUE(kept.pixelsInMemory());
}

// Once the renderer is gone its copies are gone; reading a released picture then gives a
// transparent one of the same size instead of failing.
TEST(SdlBackendReleasedPixels, OutliveTheRendererAsTransparent) {
    Image img(3, 3, kRed);
    Texture tex(img);
    {
        auto backend = TestSupport::SoftwareBackend(16, 16);
        backend->BeginFrame();
        Quad q;
        q.texture = &tex;
        q.dst = {0, 0, 3, 3};
        backend->Draw(q);
        ASSERT_FALSE(tex.pixelsInMemory());
    }
    EXPECT_EQ(tex.image(), Image(3, 3));
    EXPECT_EQ(tex.ReadArea({0, 0, 2, 2}), Image(2, 2));
}

TEST_F(Backend, LabelTextIsPresentWhereItStands) {
    TextCache cache;
    TextStyle style;
    style.size = 24;
    auto tex = cache.Get("Merge 42", style);
    ASSERT_TRUE(tex);
    EXPECT_GT(tex->width(), 40);
    EXPECT_EQ(cache.Get("Merge 42", style), tex);  // drawn once, then reused
    Quad q;
    q.texture = tex.get();
    q.dst = {20, 30, static_cast<float>(tex->width()), static_cast<float>(tex->height())};
    q.color = Color::yellow();
    backend->Draw(q);
    RectInt where{20, 30, tex->width(), tex->height()};
    EXPECT_GT(Lit(where), 60);
    EXPECT_EQ(Lit({0, 0, kW, 30}), 0);
    EXPECT_EQ(Lit({20 + tex->width(), 0, kW - 20 - tex->width(), kH}), 0);
}

TEST_F(Backend, RenderTextureCanBeDrawnAndReadBack) {
    auto inner = std::make_shared<RenderTexture>(8, 8);
    backend->SetTarget(inner.get());
    backend->Clear(Color::blue());
    backend->SetTarget(target.get());
    Quad q;
    q.texture = inner.get();
    q.dst = {50, 50, 16, 16};
    backend->Draw(q);
    EXPECT_EQ(At(58, 58), kBlue);
    EXPECT_EQ(At(70, 58), kBlack);
    Image all = backend->ReadPixels();
    EXPECT_EQ(all.width(), kW);
    EXPECT_EQ(all.height(), kH);
    EXPECT_EQ(all.GetPixel(58, 58), kBlue);
}

TEST(SdlBackendHeadless, OpensAWindowWithTheSoftwareRenderer) {
    SdlBackendOptions o;
    o.width = 540;
    o.height = 960;
    o.hidden = true;
    SdlBackend b(o);  // the test environment selects the dummy video driver
    EXPECT_TRUE(b.isSoftware());
    EXPECT_EQ(b.width(), 540);
    EXPECT_EQ(b.height(), 960);
    b.BeginFrame();
    b.Clear(Color::red());
    b.Draw(Solid(0, 0, 10, 10, Color::green()));
    EXPECT_EQ(b.ReadPixels({5, 5, 1, 1}).GetPixel(0, 0), kGreen);
    EXPECT_EQ(b.ReadPixels({100, 100, 1, 1}).GetPixel(0, 0), kRed);
    b.Present();
}

// The portrait area stays whole and centred: bars at the sides of a wider window, above and
// below in a taller one.
TEST(SdlBackendHeadless, AspectLimitsLeaveBlackBarsOnEitherAxis) {
    struct Case {
        int w, h;
        RectInt content;
    };
    for (Case c : {Case{540, 960, {0, 0, 540, 960}}, Case{800, 960, {130, 0, 540, 960}},
                   Case{540, 1200, {0, 120, 540, 960}}}) {
        SdlBackendOptions o;
        o.width = c.w;
        o.height = c.h;
        o.hidden = true;
        o.maxAspect = o.minAspect = 540.0f / 960.0f;
        SdlBackend b(o);
        RectInt r = b.contentRect();
        EXPECT_EQ(r.x, c.content.x) << c.w << "x" << c.h;
        EXPECT_EQ(r.y, c.content.y) << c.w << "x" << c.h;
        EXPECT_EQ(r.width, c.content.width) << c.w << "x" << c.h;
        EXPECT_EQ(r.height, c.content.height) << c.w << "x" << c.h;
        EXPECT_EQ(b.width(), 540);
        EXPECT_EQ(b.height(), 960);
    }
}

}  // namespace

namespace {

using namespace Engine;

class ScaledDraws : public RenderTest::SoftwareTarget {};

// Scaled copies are resized once and reused on the software renderer; they must look like the
// direct scaled draw and follow pixel changes.
TEST_F(ScaledDraws, ResizedCopyMatchesAndFollowsChanges) {
    Image img(8, 8, Color32(255, 0, 0, 255));
    for (int y = 0; y < 8; ++y)
        for (int x = 4; x < 8; ++x) img.SetPixel(x, y, Color32(0, 0, 255, 255));
    Texture tex(img);
    Quad q;
    q.texture = &tex;
    q.dst = {10, 10, 40, 40};
    std::vector<Image> frames;
    for (int i = 0; i < 3; ++i) {
        backend->BeginFrame();
        backend->SetTarget(target.get());
        backend->Clear(Color::black());
        backend->Draw(q);
        frames.push_back(backend->ReadPixels({10, 10, 40, 40}));
    }
    for (auto [x, y] : {std::pair{2, 20}, {37, 20}, {10, 5}, {30, 35}})
        for (size_t f = 1; f < frames.size(); ++f) {
            Color32 a = frames[0].GetPixel(x, y), b = frames[f].GetPixel(x, y);
            EXPECT_NEAR(a.r, b.r, 8) << x << "," << y;
            EXPECT_NEAR(a.b, b.b, 8) << x << "," << y;
        }
    tex.SetPixels(Image(8, 8, Color32(0, 255, 0, 255)));
    tex.Apply();
    backend->Draw(q);
    EXPECT_EQ(backend->ReadPixels({30, 30, 1, 1}).GetPixel(0, 0), Color32(0, 255, 0, 255));
}

// A size that changes every frame (a zoom) gets no resized copy; one held for three frames does.
TEST_F(ScaledDraws, OnlyASizeHeldForAFewFramesGetsAResizedCopy) {
    Texture tex(Image(8, 8, Color32(255, 0, 0, 255)));
    Quad q;
    q.texture = &tex;
    auto frame = [&](float size) {
        backend->BeginFrame();
        backend->SetTarget(target.get());
        q.dst = {10, 10, size, size};
        backend->Draw(q);
        return backend->stats().uploads;
    };
    int uploads = 0;
    for (int i = 0; i < 8; ++i) uploads += frame(40.0f + static_cast<float>(i));
    EXPECT_EQ(uploads, 1) << "only the picture itself, no copy for a passing size";
    EXPECT_EQ(frame(60), 0);
    EXPECT_EQ(frame(60), 0);
    EXPECT_EQ(frame(60), 1);  // the third frame at one size makes its copy
    EXPECT_EQ(frame(60), 0);
}

// A slow zoom (each size held for a few frames) keeps one copy of the area, not one per size it
// passed through; another area of the same texture, still drawn, keeps its own.
TEST_F(ScaledDraws, ASlowZoomKeepsOneCopyOfTheArea) {
    Texture tex(Image(16, 8, Color32(255, 0, 0, 255)));
    Quad zoom, other;
    zoom.texture = other.texture = &tex;
    zoom.src = {0, 0, 8, 8};
    other.src = {8, 0, 8, 8};
    other.dst = {0, 0, 20, 20};
    for (int size = 30; size < 40; ++size)
        for (int held = 0; held < 3; ++held) {
            backend->BeginFrame();
            backend->SetTarget(target.get());
            zoom.dst = {10, 10, static_cast<float>(size), static_cast<float>(size)};
            backend->Draw(zoom);
            backend->Draw(other);
        }
    EXPECT_EQ(backend->resizedCopies(), 2u);
}

// Texts are drawn into ever new textures: what is remembered of the opacity of areas no longer
// drawn goes, while an area still drawn keeps being copied as opaque.
TEST_F(ScaledDraws, OpacityOfAreasNoLongerDrawnIsForgotten) {
    Texture kept(Image(8, 8, Color32(255, 0, 0, 255)));
    Quad q;
    q.dst = {10, 10, 8, 8};
    for (int i = 0; i < 1000; ++i) {
        Texture passing(Image(8, 8, Color32(0, 0, 255, 128)));
        backend->BeginFrame();
        backend->SetTarget(target.get());
        backend->Clear(Color::black());
        q.texture = &passing;
        backend->Draw(q);
        q.texture = &kept;
        backend->Draw(q);
    }
    // Those not drawn for 120 frames go in a sweep at most every 120 frames.
    EXPECT_LE(backend->opaqueAreasKnown(), 241u);
    EXPECT_EQ(At(12, 12), Color32(255, 0, 0, 255));
}

}  // namespace
