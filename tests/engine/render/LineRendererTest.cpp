/*
 * Checks LineRenderer at two levels: Rasterise on its own, turning points into a white picture,
 * and the component inside a world with a camera. The component tests step the world and then read
 * rasterCount, the backend's draw count or real pixels. Together they pin down when a picture is
 * made, kept or skipped.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/LineRenderer.h"
#include "support/SoftwareBackend.h"

using namespace Engine;

namespace {

TEST(LineRasterTest, CoverageAlongSegmentsWithRoundEnds) {
    // The line is 4 wide around y = 10, so it spans y 8 to 12. Its round end has radius 2 and
    // reaches back from x = 5 to x = 3, which lights pixel 3 but not pixel 0.
    Image img = LineRenderer::Rasterise({{5, 10}, {45, 10}}, false, 4, 50, 20);
    EXPECT_EQ(img.GetPixel(25, 9).a, 255);   // on the line
    EXPECT_EQ(img.GetPixel(25, 15).a, 0);    // beside it
    EXPECT_GT(img.GetPixel(3, 9).a, 100);    // round end reaches past the end point
    EXPECT_EQ(img.GetPixel(0, 9).a, 0);
    EXPECT_EQ(img.GetPixel(25, 9), Color32(255, 255, 255, 255));  // white, tinted when drawn

    // Closed: the last point joins the first.
    std::vector<Vector2> tri{{5, 5}, {45, 5}, {25, 18}};
    // The closing edge from (25,18) to (5,5) passes through (15,11.5), so this pixel is lit only
    // when the shape is closed.
    EXPECT_EQ(LineRenderer::Rasterise(tri, false, 2, 50, 20).GetPixel(15, 11).a, 0);
    EXPECT_GT(LineRenderer::Rasterise(tri, true, 2, 50, 20).GetPixel(15, 11).a, 0);
    // A single point makes no segment, and the picture stays blank.
    EXPECT_TRUE(LineRenderer::Rasterise({{1, 1}}, false, 2, 10, 10).pixels() == Image(10, 10).pixels());
}

class LineRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* camGo = GameObject::Create("camera");
        camGo->transform()->position({0, 0, -10});
        camera = camGo->AddComponent<Camera>();
        // Half the height of the view: 10 units in all, so a target 100 pixels high gets 10 pixels
        // a unit.
        camera->orthographicSize = 5;
        line = GameObject::Create("line")->AddComponent<LineRenderer>();
    }
    World world;
    Camera* camera = nullptr;
    LineRenderer* line = nullptr;
};

TEST_F(LineRendererTest, PositionsAndBounds) {
    line->SetPositions({{0, 0, 0}, {2, 1, 0}});
    line->width = 0.5f;
    EXPECT_EQ(line->positionCount(), 2);
    // Growing the list repeats the last point in the new slot.
    line->positionCount(3);
    EXPECT_EQ(line->GetPosition(2), Vector3(2, 1, 0));
    line->SetPosition(2, {-1, 3, 0});
    EXPECT_THROW(line->GetPosition(3), std::out_of_range);
    EXPECT_THROW(line->SetPosition(-1, {}), std::out_of_range);
    // The points span x -1 to 2 and y 0 to 3; half the width, 0.25, is added on each side in x and
    // y but not in z.
    Bounds b = line->bounds();
    EXPECT_EQ(b.min(), Vector3(-1.25f, -0.25f, 0));
    EXPECT_EQ(b.max(), Vector3(2.25f, 3.25f, 0));
    // Positions now count from the transform, so the left edge moves from -1.25 to 8.75.
    line->useWorldSpace = false;
    line->transform()->position({10, 0, 0});
    EXPECT_FLOAT_EQ(line->bounds().min().x, 8.75f);
}

TEST_F(LineRendererTest, PictureIsKeptUntilTheShapeOnScreenChanges) {
    Display display({DisplayBackend::Null, 100, 100});
    line->SetPositions({{-2, -2, 0}, {2, 1, 0}, {0, 3, 0}});
    world.Step(0.016f);
    EXPECT_EQ(line->rasterCount(), 1);
    EXPECT_EQ(display.backend().stats().draws, 1);  // one copy for the whole line
    world.Step(0.016f);
    camera->transform()->position({0.5f, 0.25f, -10});  // moving the view keeps the picture
    world.Step(0.016f);
    EXPECT_EQ(line->rasterCount(), 1);

    struct Change {
        const char* what;
        void (*apply)(LineRenderer&, Camera&);
    };
    const Change changes[] = {
        {"width", [](LineRenderer& l, Camera&) { l.width = 0.3f; }},
        {"a position", [](LineRenderer& l, Camera&) { l.SetPosition(1, {2, 2, 0}); }},
        {"zoom", [](LineRenderer&, Camera& c) { c.orthographicSize = 4; }},
        {"loop", [](LineRenderer& l, Camera&) { l.loop = true; }},
    };
    // The changes pile up on the same line, and each must cost exactly one new picture.
    int expected = 1;
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        c.apply(*line, *camera);
        world.Step(0.016f);
        EXPECT_EQ(line->rasterCount(), ++expected);
    }
    line->color = Color::red();  // a tint, not a new picture
    world.Step(0.016f);
    EXPECT_EQ(line->rasterCount(), expected);
}

TEST_F(LineRendererTest, HugeLinesAreDrawnAsBarsWithoutAPicture) {
    Display display({DisplayBackend::Null, 100, 100});
    // At 10 pixels a unit the middle point lies about 40000 pixels away. The three points of the
    // open line make two segments, hence two draws.
    line->SetPositions({{-4, -4, 0}, {4000, 4000, 0}, {4, -4, 0}});
    world.Step(0.016f);
    EXPECT_EQ(line->rasterCount(), 0);
    EXPECT_EQ(display.backend().stats().draws, 2);
}

TEST_F(LineRendererTest, SoftwareRendererShowsTheLine) {
    Display display(TestSupport::SoftwareBackend(64, 64));
    camera->backgroundColor = Color::black();
    // World (x, y) lands on pixel (50 + 10x, 50 - 10y): pixel (90,30) is world (4,2), on the
    // upright segment. The line is 4 pixels thick, so y 55 is clear of the first segment.
    camera->targetTexture = std::make_shared<RenderTexture>(100, 100);  // 10 pixels a unit
    line->SetPositions({{-4, 0, 0}, {4, 0, 0}, {4, 4, 0}});
    line->width = 0.4f;
    line->color = Color(0, 1, 0, 1);
    line->sortingOrder = 10;
    world.Step(0.016f);
    auto& b = display.backend();
    // ReadPixels reads the current target, so the camera's texture has to be set again after the
    // step.
    b.SetTarget(camera->targetTexture.get());
    auto at = [&](int x, int y) { return b.ReadPixels({x, y, 1, 1}).GetPixel(0, 0); };
    EXPECT_EQ(at(30, 50), Color32(0, 255, 0, 255));  // on the first segment
    EXPECT_EQ(at(90, 30), Color32(0, 255, 0, 255));  // on the second
    EXPECT_EQ(at(30, 30), Color32(0, 0, 0, 255));    // between them
    EXPECT_EQ(at(30, 55), Color32(0, 0, 0, 255));    // beside the first
    b.SetTarget(nullptr);
}

}  // namespace
