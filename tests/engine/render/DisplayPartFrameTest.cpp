#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "support/SoftwareBackend.h"

using namespace Engine;

namespace {

void Fill(const DrawContext& ctx, Rect where, Color c) {
    Quad q;
    q.dst = where;
    q.color = c;
    ctx.backend.Draw(q);
}

// A frame that differs from the one on screen in a small part is drawn only there; what it
// shows must be exactly what a whole frame shows, clips and translucent layers included.
class DisplayPartFrame : public ::testing::Test {
protected:
    void SetUp() override {
        display = std::make_unique<Display>(TestSupport::SoftwareBackend(120, 80));
        GameObject::Create("camera")->AddComponent<Camera>();
        display->AddDrawer(0, [this](const DrawContext& ctx) {
            auto quad = [&](float x, float y, float w, float h, Color c) { Fill(ctx, {x, y, w, h}, c); };
            quad(0, 0, 120, 80, Color(0.1f, 0.2f, 0.6f, 1));
            quad(70, 10, 30, 30, Color::red());
            quad(moverX, 30.5f, 12.5f, 12, Color::green());        // the moving piece
            ctx.backend.SetClip(RectInt{0, 0, 60, 80});            // a clipped panel over it
            quad(moverX - 6, 20, 30, 40, Color(1, 1, 1, 0.4f));
            quad(0, 0, 120, 80, Color(0, 0, 0, 0.3f));             // unchanged, but under the clip only
            ctx.backend.SetClip(std::nullopt);
        });
    }
    Image Shown() { return display->backend().ReadPixels({0, 0, 120, 80}); }

    World world;
    std::unique_ptr<Display> display;
    float moverX = 10;
};

TEST_F(DisplayPartFrame, APartFrameShowsWhatAWholeFrameShows) {
    display->RenderFrame();
    EXPECT_FALSE(display->lastFrameArea());  // the first frame is whole
    for (float x : {14.0f, 21.3f, 50.0f, 58.0f}) {
        SCOPED_TRACE(x);
        moverX = x;
        display->RenderFrame();
        ASSERT_TRUE(display->lastFrameArea());
        const RectInt area = *display->lastFrameArea();
        EXPECT_LT(area.width * area.height, 120 * 80 / 2);
        Image part = Shown();

        display->drawWholeFrames(true);
        display->Invalidate();
        display->RenderFrame();
        EXPECT_FALSE(display->lastFrameArea());
        EXPECT_TRUE(part == Shown()) << "a part frame left stale or wrong pixels";
        display->drawWholeFrames(false);
    }
}

TEST_F(DisplayPartFrame, AFrameChangedAllOverIsDrawnWhole) {
    display->RenderFrame();
    display->AddDrawer(1, [](const DrawContext& ctx) {
        Quad q;
        q.dst = Rect(0, 0, 120, 80);
        q.color = Color(0, 0, 0, 0.5f);
        ctx.backend.Draw(q);
    });
    display->RenderFrame();
    EXPECT_FALSE(display->lastFrameArea());
}

// Changes far apart, with a step that comes and goes, are drawn in separate areas; the frame is
// still exactly the whole one.
TEST(DisplayPartFrames, ChangesFarApartAreDrawnInSeparateAreas) {
    World world;
    Display display(TestSupport::SoftwareBackend(480, 320));
    GameObject::Create("camera")->AddComponent<Camera>();
    float mover = 10;
    std::optional<float> far;
    display.AddDrawer(0, [&](const DrawContext& ctx) {
        auto quad = [&](float x, float y, float w, float h, Color c) { Fill(ctx, {x, y, w, h}, c); };
        quad(0, 0, 480, 320, Color(0.1f, 0.2f, 0.6f, 1));
        quad(mover, 30.5f, 40.5f, 36, Color::green());
        if (far) quad(400, *far, 30, 30, Color(1, 0.8f, 0, 0.7f));  // comes and goes far away
        quad(0, 0, 480, 320, Color(0, 0, 0, 0.2f));                   // a shade over all, unchanged
    });
    display.RenderFrame();
    const struct {
        float mover;
        std::optional<float> far;
    } steps[] = {{14, 260}, {16, 258.5f}, {18, std::nullopt}, {20, 3}, {22, 240}};
    for (const auto& st : steps) {
        mover = st.mover;
        far = st.far;
        display.RenderFrame();
        Image part = display.backend().ReadPixels({0, 0, 480, 320});
        ASSERT_TRUE(display.lastFrameArea());
        EXPECT_GE(display.lastFrameAreas().size(), 2u) << "the two changes should not be one area";
        display.drawWholeFrames(true);
        display.Invalidate();
        display.RenderFrame();
        EXPECT_TRUE(part == display.backend().ReadPixels({0, 0, 480, 320}))
            << "a frame of several areas left stale or wrong pixels";
        display.drawWholeFrames(false);
    }
}

}  // namespace
