/*
 * Checks how a camera maps points between world, viewport, screen and drawing pixels, and how its
 * viewport rect, fitted width and target texture alter that mapping. Each test builds its cameras
 * through the fixture, then compares results with values worked out by hand. The screen size is
 * shared static state, so the fixture sets it again before each test.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

using namespace Engine;

namespace {

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override { Screen::SetSize(540, 960); }
    Camera* Make(Vector3 pos, float size) {
        auto* go = GameObject::Create("cam");
        go->transform()->position(pos);
        auto* c = go->AddComponent<Camera>();
        c->orthographicSize = size;
        return c;
    }
    // Built anew with the fixture for each test, before SetUp runs, so cameras made in one test
    // are not listed in the next.
    World world;
};

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.z, b.z, 1e-3f);
}

TEST_F(CameraTest, WorldScreenAndViewportConversions) {
    Camera* c = Make({2, 3, -10}, 5);
    // 540 x 960: half height 5, half width 2.8125.
    EXPECT_NEAR(c->aspect(), 0.5625f, 1e-6f);
    EXPECT_NEAR(c->pixelsPerUnit(), 96.0f, 1e-4f);
    struct Case {
        Vector3 world, viewport, screen;
    };
    // Screen y grows upward and z is the distance from the camera: world z 5 seen from -10 gives
    // 15. In the last case one unit right of and above the centre adds 96 pixels each way, 270 +
    // 96 = 366 and 480 + 96 = 576.
    const Case cases[] = {
        {{2, 3, 0}, {0.5f, 0.5f, 10}, {270, 480, 10}},
        {{2 - 2.8125f, -2, 0}, {0, 0, 10}, {0, 0, 10}},
        {{2 + 2.8125f, 8, 5}, {1, 1, 15}, {540, 960, 15}},
        {{3, 4, 0}, {0.5f + 1 / 5.625f, 0.6f, 10}, {366, 576, 10}},
    };
    for (const auto& k : cases) {
        ExpectNear(c->WorldToViewportPoint(k.world), k.viewport);
        ExpectNear(c->WorldToScreenPoint(k.world), k.screen);
        ExpectNear(c->ScreenToWorldPoint(k.screen), k.world);
        ExpectNear(c->ViewportToWorldPoint(k.viewport), k.world);
        ExpectNear(c->ScreenToViewportPoint(k.screen), k.viewport);
    }
    // Drawing pixels have y downward.
    Vector2 px = c->WorldToTargetPixel({2, 3 + 5, 0});
    EXPECT_NEAR(px.x, 270, 1e-3f);
    EXPECT_NEAR(px.y, 0, 1e-3f);
    // The bottom pixel row maps to 3 - 5 = -2, and z comes back as the camera's own -10.
    ExpectNear(c->TargetPixelToWorld({270, 960}), {2, -2, -10});
}

TEST_F(CameraTest, ViewportRectNarrowsTheScreenArea) {
    Camera* c = Make({0, 0, 0}, 5);
    c->rect = {0.5f, 0.25f, 0.5f, 0.5f};  // 270 x 480 pixels from (270, 240)
    EXPECT_EQ(c->pixelRect(), Rect(270, 240, 270, 480));
    EXPECT_NEAR(c->aspect(), 0.5625f, 1e-6f);
    // The centre of the narrowed area, 270 + 135 and 240 + 240.
    ExpectNear(c->WorldToScreenPoint({0, 0, 0}), {405, 480, 0});
    ExpectNear(c->ScreenToViewportPoint({270, 240, 0}), {0, 0, 0});
    EXPECT_EQ(c->viewportPixels(), RectInt(270, 240, 270, 480));
    // A rect reaching past the screen is cut to it.
    c->rect = {0.5f, 0, 1, 1};
    EXPECT_EQ(c->pixelRect(), Rect(270, 0, 270, 960));
}

TEST_F(CameraTest, UiCameraFitsTheCanvasWidth) {
    Camera* c = Make({0, 0, 0}, 1);
    // The fitted width overrides the size of 1: half height follows as 540 * 960 / 540 = 960, and
    // on the taller screen below as 540 * 2340 / 1080 = 1170.
    c->fitWidth = Camera::kUiWidth;
    EXPECT_NEAR(c->halfWidth(), 540.0f, 1e-3f);
    EXPECT_NEAR(c->halfHeight(), 960.0f, 1e-3f);
    EXPECT_NEAR(c->pixelsPerUnit(), 0.5f, 1e-6f);
    ExpectNear(c->ScreenToWorldPoint({540, 960, 0}), {540, 960, 0});
    Screen::SetSize(1080, 2340);
    EXPECT_NEAR(c->halfHeight(), 1170.0f, 1e-3f);
    EXPECT_NEAR(c->pixelsPerUnit(), 1.0f, 1e-6f);
}

TEST_F(CameraTest, TargetTextureSetsTheScreenSize) {
    Camera* c = Make({0, 0, 0}, 2);
    c->targetTexture = std::make_shared<RenderTexture>(100, 50);
    EXPECT_EQ(c->targetWidth(), 100);
    // Aspect 100 / 50 = 2 times size 2; the 540 x 960 screen plays no part.
    EXPECT_NEAR(c->halfWidth(), 4.0f, 1e-4f);
    ExpectNear(c->WorldToScreenPoint({4, 2, 0}), {100, 50, 0});
}

TEST_F(CameraTest, MainAndDrawingOrder) {
    Camera* a = Make({0, 0, 0}, 1);
    Camera* b = Make({0, 0, 0}, 1);
    a->depth = 5;
    b->depth = -1;
    // Lower depth comes first, whatever the order of creation.
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{b, a}));
    EXPECT_EQ(Camera::main(), a);  // first enabled one, no tag
    b->gameObject()->tag("MainCamera");
    EXPECT_EQ(Camera::main(), b);
    // Disabling outweighs the tag, so the untagged camera is main again.
    b->enabled(false);
    EXPECT_EQ(Camera::main(), a);
    EXPECT_EQ(Camera::allCameras().size(), 1u);
}

TEST_F(CameraTest, ZeroSizedScreenDoesNotDivideByZero) {
    Camera* c = Make({0, 0, 0}, 5);
    Screen::SetSize(0, 0);
    // Exact fallbacks, since dividing by the zero size would give NaN or infinity.
    EXPECT_EQ(c->aspect(), 1.0f);
    Vector3 s = c->ScreenToViewportPoint({10, 10, 0});
    EXPECT_EQ(s.x, 0.0f);
    EXPECT_EQ(c->pixelsPerUnit(), 0.0f);
}

}  // namespace
