/*
 * Checks how capture regions are computed, how a picture is taken from cameras, and how an overlay
 * is blended in. Crop and Place turn fractions and anchors into pixel rectangles whose y counts
 * upwards from the bottom edge. ScreenShotMaker uses such options for its crop and its overlay,
 * and keeps the latest picture. It needs a camera before it counts as enabled, and TakeScreenShot
 * delivers only once a frame has been stepped.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Display.h"
#include "support/SoftwareBackend.h"
#include "ui/capture/ScreenShotMaker.h"

using namespace Tavix;
using Engine::Color32;

TEST(ScreenShotOptionTest, CropAndPlaceRegions) {
    ScreenShotOption def;
    // The default region is centred: 192 of 320 leaves 128, so x is 64, and 227 of 569 leaves 342,
    // so y is 171.
    EXPECT_EQ(ScreenShotOptionExtension::Crop(def, 320, 569), (PixelRect{64, 171, 192, 227}));
    ScreenShotOption top{1, 0.5f, AnchorHorizontal::Left, 0, AnchorVertical::Top, 0};
    // Half of 569 is 284.5, cut to 284. With y counted from the bottom, a region at the top starts
    // at 569 - 284 = 285.
    EXPECT_EQ(ScreenShotOptionExtension::Crop(top, 320, 569).y, 569 - 284);
    ScreenShotOption bottom{1, 0.5f, AnchorHorizontal::Left, 0, AnchorVertical::Bottom, 0.1f};
    // In Crop an offset is a fraction of the whole picture: 0.1 * 569 is 56.9, cut to 56. Place,
    // below, measures its offsets differently.
    EXPECT_EQ(ScreenShotOptionExtension::Crop(bottom, 320, 569).y, 56);
    // A right-anchored overlay: offsets are fractions of the free space, pointing inward.
    ScreenShotOption right{0.5f, 1, AnchorHorizontal::Right, 0.5f, AnchorVertical::Bottom, 0};
    // The overlay is 0.5 * 320 = 160 wide, which leaves 160 free. Half of that moves it 80 in from
    // the right edge, to x = 80; an offset of 1 moves it the full 160, to x = 0.
    EXPECT_EQ(ScreenShotOptionExtension::Place(right, 320, 569, 320, 160).x, 80);
    right.offsetX = 1;
    EXPECT_EQ(ScreenShotOptionExtension::Place(right, 320, 569, 320, 160).x, 0);
}

TEST(ScreenShotOptionTest, FractionsFarOutOfRangeGiveRectanglesInsideThePicture) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        ScreenShotOption option;
        PixelRect crop;
    };
    // Sizes are limited first and positions then fit the room left. A width of -0.5 becomes 0 and,
    // anchored right, sits at x = 320; an offset of 1e12 with a width of 160 stops at x = 160. NaN
    // ends up as 0 for both size and position.
    const Case cases[] = {
        {{1e12f, 1e12f, AnchorHorizontal::Center, 0, AnchorVertical::Middle, 0}, {0, 0, 320, 569}},
        {{-0.5f, 0.5f, AnchorHorizontal::Right, 0, AnchorVertical::Top, 0}, {320, 285, 0, 284}},
        {{0.5f, 0.5f, AnchorHorizontal::Left, 1e12f, AnchorVertical::Bottom, -1e12f}, {160, 0, 160, 284}},
        {{nan, 0.5f, AnchorHorizontal::Left, nan, AnchorVertical::Bottom, 0}, {0, 0, 0, 284}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ScreenShotOptionExtension::Crop(c.option, 320, 569), c.crop);
        PixelRect placed = ScreenShotOptionExtension::Place(c.option, 320, 569, 320, 160);
        EXPECT_GE(placed.width, 0);
        EXPECT_GE(placed.height, 0);
        EXPECT_GE(placed.x, 0);
        EXPECT_LE(placed.x + placed.width, 320);
        EXPECT_GE(placed.y, 0);
        EXPECT_LE(placed.y + placed.height, 569);
    }
}

TEST(ScreenShotMakerTest, CaptureSizesFormatsAndOverlayBlend) {
    Engine::World world;
    Engine::Display display({Engine::DisplayBackend::Null, 540, 960});
    auto* go = Engine::GameObject::Create("capture");
    auto* maker = go->AddComponent<ScreenShotMaker>();
    auto* cam = go->AddComponent<Engine::Camera>();
    EXPECT_FALSE(maker->isEnabled());
    maker->cameras.emplace_back(cam);
    EXPECT_TRUE(maker->isEnabled());

    ScreenShotOption whole{1, 1, AnchorHorizontal::Right, 0, AnchorVertical::Top, 0};
    maker->crop = whole;
    // The picture is reduced to 320 wide with the aspect kept: 320 * 1920 / 1080 is 568.9, rounded
    // to 569. An uncropped result is RGB24, while the cropped one below is RGBA32.
    auto full = maker->TakeCroppedScreenShot(1080, 1920);
    EXPECT_EQ(full->width(), 320);
    EXPECT_EQ(full->height(), 569);
    EXPECT_EQ(full->format, PictureFormat::RGB24);
    maker->crop = ScreenShotOption{};
    auto cropped = maker->TakeCroppedScreenShot(1080, 1920);
    EXPECT_EQ(cropped->width(), 192);
    EXPECT_EQ(cropped->height(), 227);
    EXPECT_EQ(cropped->format, PictureFormat::RGBA32);

    // Overlay 100 x 50: left half opaque red, right half transparent.
    auto overlay = std::make_shared<Engine::Texture>(100, 50, Color32(0, 0, 0, 0));
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x) overlay->SetPixel(x, y, Color32(255, 0, 0, 255));
    maker->overlay = overlay;
    // At full width the 100 x 50 overlay is scaled by 3.2 to 320 x 160, so its opaque half covers
    // columns 0 to 159. Anchored at the bottom it ends at row 159, and row 160 keeps the
    // background.
    maker->merge = ScreenShotOption{1, 1, AnchorHorizontal::Center, 0, AnchorVertical::Bottom, 0};
    Picture pic(320, 569, PictureFormat::RGB24);
    pic.SetPixels(Engine::Image(320, 569, Color32(10, 20, 30, 255)));
    maker->MergeOverlay(pic);
    EXPECT_EQ(pic.GetPixelUp(20, 10), Color32(255, 0, 0, 255));     // opaque part replaces
    EXPECT_EQ(pic.GetPixelUp(300, 10), Color32(10, 20, 30, 255));   // transparent part leaves it
    EXPECT_EQ(pic.GetPixelUp(20, 159).r, 255);                      // covers rows 0 to 159
    EXPECT_EQ(pic.GetPixelUp(20, 160), Color32(10, 20, 30, 255));
}

TEST(ScreenShotMakerTest, EndOfFrameCaptureReadsTheRenderedCameraAndReplacesThePrevious) {
    Engine::World world;
    Engine::Display display(TestSupport::SoftwareBackend(108, 192));
    auto* go = Engine::GameObject::Create("capture");
    go->transform()->position({0, 0, -10});
    auto* cam = go->AddComponent<Engine::Camera>();
    cam->backgroundColor = Engine::Color::FromBytes(200, 40, 40);
    auto* maker = go->AddComponent<ScreenShotMaker>();
    maker->cameras.emplace_back(cam);
    maker->size = 32;
    maker->crop = ScreenShotOption{1, 1, AnchorHorizontal::Center, 0, AnchorVertical::Middle, 0};
    std::shared_ptr<Picture> got;
    // The call only asks for a capture. The callback stays silent until the step has rendered a
    // frame, which is why got is still empty on the next line.
    maker->TakeScreenShot([&](const std::shared_ptr<Picture>& p) { got = p; });
    EXPECT_FALSE(got);
    world.Step(1 / 60.0f);
    ASSERT_TRUE(got);
    EXPECT_EQ(got, maker->lastScreenShot);
    EXPECT_EQ(got->width(), 32);
    // With 32 wide on a 108 x 192 display the height is 32 * 192 / 108 = 56.9, rounded to 57.
    // Pixel (16, 28) is therefore near the middle.
    EXPECT_EQ(got->height(), 57);
    EXPECT_EQ(got->image().GetPixel(16, 28), Color32(200, 40, 40, 255));
    std::weak_ptr<Picture> first = got;
    // The test's own reference has to go first; otherwise it would keep the first picture alive
    // and the weak pointer could not expire.
    got.reset();
    maker->TakeScreenShot();
    world.Step(1 / 60.0f);
    EXPECT_TRUE(first.expired());  // a new capture releases the previous picture
    maker->Clear();
    EXPECT_FALSE(maker->lastScreenShot);
}

TEST(ScreenShotMakerTest, BilinearResizeKeepsFlatAreasAndBlendsEdges) {
    Engine::Texture src(2, 1);
    src.SetPixel(0, 0, Color32(0, 0, 0, 255));
    src.SetPixel(1, 0, Color32(200, 200, 200, 255));
    // Widening 2 pixels to 4 keeps the ends at exactly 0 and 200. Only the inner pixels are
    // mixtures, so pixel 2 lies strictly between.
    auto out = ScreenShotMaker::ResizeImage(src, 4, 1);
    EXPECT_EQ(out->image().GetPixel(0, 0).r, 0);
    EXPECT_GT(out->image().GetPixel(2, 0).r, 0);
    EXPECT_LT(out->image().GetPixel(2, 0).r, 200);
    EXPECT_EQ(out->image().GetPixel(3, 0).r, 200);
}
