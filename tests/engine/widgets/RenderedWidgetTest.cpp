#include "WidgetFixture.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Texture.h"
#include "engine/widgets/UIDrawer.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UISprite.h"
#include "engine/widgets/UITexture.h"
#include "support/SoftwareBackend.h"

namespace Engine::testing {
namespace {

const Color32 kBack(40, 40, 40), kRed(220, 0, 0), kGreen(0, 200, 0), kBlue(0, 0, 220);

// A display on the software renderer and a camera over the 1080-unit canvas.
class DisplayWidgetTest : public WidgetTest {
protected:
    void Open(int windowWidth, int windowHeight) {
        display = std::make_unique<Display>(TestSupport::SoftwareBackend(windowWidth, windowHeight));
        GameObject* go = cam->gameObject();
        go->transform()->position({0, 0, -10});
        camera = go->AddComponent<Camera>();
        camera->fitWidth = Camera::kUiWidth;
        camera->backgroundColor = Color(kBack);
    }
    std::unique_ptr<Display> display;
    Camera* camera = nullptr;
};

// The UI drawn by the software renderer into a 216 x 384 texture: the 1080-unit canvas at
// 0.2 pixels a unit, canvas origin at pixel (108, 192).
class RenderedWidgetTest : public DisplayWidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        Open(64, 64);
        camera->targetTexture = std::make_shared<RenderTexture>(216, 384);
    }
    UITexture* Solid(const std::string& name, Transform* parent, Vector3 pos, int w, int h, Color32 c, int depth = 0) {
        auto* t = Widget<UITexture>(name, parent, pos, w, h, depth);
        t->texture(std::make_shared<Texture>(4, 4, c));
        return t;
    }
    // Pixel over a canvas point.
    Color32 At(float x, float y) {
        auto& b = display->backend();
        b.SetTarget(camera->targetTexture.get());
        int px = static_cast<int>(108 + x * 0.2f), py = static_cast<int>(192 - y * 0.2f);
        Color32 c = b.ReadPixels({px, py, 1, 1}).GetPixel(0, 0);
        b.SetTarget(nullptr);
        return c;
    }
    // Input arrives in window pixels of the camera's target.
    static void TapCanvas(float x, float y) {
        Vector2 p{108 + x * 0.2f, 192 - y * 0.2f};
        UICamera::ProcessEvent(UIInputEvent::Down(UIInputEvent::Source::Touch, 0, p));
        UICamera::ProcessEvent(UIInputEvent::Up(UIInputEvent::Source::Touch, 0, p));
    }

};

TEST_F(RenderedWidgetTest, ClippedPanelHidesWhatLiesOutside) {
    auto* p = Panel("clip", 0);
    p->clipping(UIPanel::Clipping::SoftClip);
    p->clipSoftness({0, 0});
    p->SetRect(0, 0, 400, 400);
    Solid("wide", p->transform(), {0, 0, 0}, 1000, 200, kRed);
    world.Step(1 / 60.0f);
    EXPECT_EQ(At(0, 0), kRed);
    EXPECT_EQ(At(180, 0), kRed);
    EXPECT_EQ(At(300, 0), kBack);   // on the widget, outside the clip
    EXPECT_EQ(At(-300, 0), kBack);
    EXPECT_EQ(At(0, 150), kBack);   // inside the clip, off the widget

    // Scrolling the content under the clip moves what shows, not the clip.
    p->transform()->localPosition({300, 0, 0});
    p->clipOffset({-300, 0});
    world.Step(1 / 60.0f);
    EXPECT_EQ(At(-180, 0), kRed);
    EXPECT_EQ(At(250, 0), kBack);
}

TEST_F(RenderedWidgetTest, DepthDecidesWhatIsOnTopAndWhatGetsTheClick) {
    auto* low = Panel("low", 1);
    auto* high = Panel("high", 2);
    auto* red = Solid("red", low->transform(), {0, 0, 0}, 300, 300, kRed, 50);
    auto* green = Solid("green", high->transform(), {200, 0, 0}, 300, 300, kGreen, 0);
    // Within one panel the widget depth orders.
    auto* blueOver = Solid("blue", high->transform(), {0, 500, 0}, 300, 300, kBlue, 3);
    auto* redUnder = Solid("red2", high->transform(), {200, 500, 0}, 300, 300, kRed, 1);
    Record(red->gameObject());
    Record(green->gameObject());
    Record(blueOver->gameObject());
    Record(redUnder->gameObject());
    world.Step(1 / 60.0f);

    EXPECT_EQ(At(100, 0), kGreen);   // overlap: higher panel on top
    EXPECT_EQ(At(-100, 0), kRed);
    EXPECT_EQ(At(100, 500), kBlue);  // overlap inside one panel: higher widget depth on top
    EXPECT_EQ(At(300, 500), kRed);
    TapCanvas(100, 0);
    TapCanvas(100, 500);
    EXPECT_EQ(log, (std::vector<std::string>{"green:press", "green:release", "green:click", "blue:press",
                                             "blue:release", "blue:click"}));

    // Raising the lower panel changes both the picture and the click.
    low->depth(3);
    world.Step(1 / 60.0f);
    EXPECT_EQ(At(100, 0), kRed);
    log.clear();
    TapCanvas(100, 0);
    EXPECT_EQ(log.back(), "red:click");
}

TEST_F(RenderedWidgetTest, SlicedSpriteKeepsItsCorners) {
    // A 120 x 120 picture: 40-pixel blue border, red middle.
    Image img(120, 120, kRed);
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 120; ++x)
            if (x < 40 || y < 40 || x >= 80 || y >= 80) img.SetPixel(x, y, kBlue);
    AtlasInput in;
    in.name = "frame";
    in.image = img;
    in.border = {40, 40, 40, 40};
    auto atlas = Atlas::Pack("test", {in});
    auto* p = Panel("panel", 0);
    auto* s = Widget<UISprite>("sprite", p->transform(), {0, 0, 0}, 600, 400);
    s->atlas(atlas);
    s->spriteName("frame");
    s->type(UIBasicSprite::Type::Sliced);
    world.Step(1 / 60.0f);
    // Corners and edges stay 40 units wide; the middle stretches. Stretched whole, the left
    // border would reach 200 units in.
    EXPECT_EQ(At(-285, 185), kBlue);
    EXPECT_EQ(At(0, 185), kBlue);
    EXPECT_EQ(At(-285, 0), kBlue);
    EXPECT_EQ(At(-200, 0), kRed);
    EXPECT_EQ(At(200, 100), kRed);
    EXPECT_EQ(At(-350, 0), kBack);
}

TEST_F(RenderedWidgetTest, LabelTextIsDrawnWhereItStands) {
    auto* p = Panel("panel", 0);
    auto* l = Widget<UILabel>("label", p->transform(), {0, 0, 0}, 800, 200, 0, false);
    l->fontSize(120);
    l->text("HELLO");
    world.Step(1 / 60.0f);
    int lit = 0;
    for (float x = -300; x <= 300; x += 10)
        for (float y = -50; y <= 50; y += 10)
            if (At(x, y) != kBack) ++lit;
    EXPECT_GT(lit, 5);
    EXPECT_EQ(At(0, 400), kBack);
}

// A one-colour picture stretched over a large area is filled rather than copied; either way the
// screen shows the same blend of picture, tint and what lies below, and a picture of several
// colours still shows them all.
TEST_F(RenderedWidgetTest, StretchedPicturesBlendTheSameFilledOrCopied) {
    auto* p = Panel("p", 0);
    auto* dim = Solid("dim", p->transform(), {-200, 0, 0}, 400, 1000, Color32(200, 0, 0, 128));
    dim->color(Color(1, 0.5f, 1, 1));
    auto* two = Widget<UITexture>("two", p->transform(), {250, 0, 0}, 400, 1000);
    auto pic = std::make_shared<Texture>(4, 4, kGreen);
    for (int y = 0; y < 4; ++y) pic->SetPixel(0, y, kBlue), pic->SetPixel(1, y, kBlue);
    pic->Apply();
    two->texture(pic);
    world.Step(1 / 60.0f);
    Color32 blended = At(-200, 0);
    EXPECT_NEAR(blended.r, 40 + (200 - 40) * 128 / 255, 2);
    EXPECT_NEAR(blended.g, 40 * 127 / 255, 2);
    EXPECT_NEAR(blended.b, 40 * 127 / 255, 2);
    EXPECT_EQ(At(120, 0), kBlue);
    EXPECT_EQ(At(380, 0), kGreen);
}

// The UI drawn into a 216 x 384 window through the display's frame loop, where an unchanged
// widget's calls are put back from the frame before instead of being made again.
class WindowWidgetTest : public DisplayWidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        Open(216, 384);
    }
    void TearDown() override {
        UIDrawer::reuseUnchanged = true;
        WidgetTest::TearDown();
    }
    Image Frame() {
        world.Step(1 / 60.0f);
        return display->backend().ReadPixels();
    }
};

// Each change to what a widget is drawn from shows in the next frame exactly as a frame drawn
// from scratch shows it, and what did not change is put back, not drawn again.
TEST_F(WindowWidgetTest, APutBackWidgetLooksAsIfDrawnAgainAfterEveryKindOfChange) {
    auto* p = Panel("p", 0);
    // Pictures the size they show at (0.2 pixels a unit): the window's copies are one to one.
    auto* pic = Widget<UITexture>("pic", p->transform(), {-200, 300, 0}, 300, 300, 1);
    pic->texture(std::make_shared<Texture>(60, 60, kRed));
    auto* other = Widget<UITexture>("other", p->transform(), {200, 300, 0}, 300, 300, 2);
    other->texture(std::make_shared<Texture>(60, 60, kGreen));
    auto* label = Widget<UILabel>("label", p->transform(), {0, -300, 0}, 800, 200, 3, false);
    label->fontSize(120);
    label->text("HELLO");
    auto* clipped = Panel("clipped", 1);
    clipped->clipping(UIPanel::Clipping::SoftClip);
    clipped->clipSoftness({0, 0});
    clipped->SetRect(0, -700, 400, 200);
    auto* inside = Widget<UITexture>("inside", clipped->transform(), {0, -700, 0}, 1000, 150, 0);
    inside->texture(std::make_shared<Texture>(200, 30, kBlue));

    std::shared_ptr<Texture> painted = std::make_shared<Texture>(60, 60, kBlue);
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"nothing", [] {}},
        {"moved", [&] { pic->transform()->localPosition({-150, 250, 0}); }},
        {"parent moved", [&] { p->transform()->localPosition({20, -40, 0}); }},
        {"tinted", [&] { other->color(Color(0.5f, 0.5f, 1, 1)); }},
        {"new picture", [&] { pic->texture(std::make_shared<Texture>(60, 60, kGreen)); }},
        {"picture repainted", [&] {
             other->texture(painted);
             Frame();
             painted->SetPixel(1, 1, kRed);
             painted->Apply();
         }},
        {"new text", [&] { label->text("WORLD"); }},
        {"panel faded", [&] { p->alpha(0.5f); }},
        {"clip scrolled", [&] {
             clipped->transform()->localPosition({100, 0, 0});
             clipped->clipOffset({-100, 0});
         }},
        {"clip narrowed", [&] { clipped->SetRect(0, -700, 200, 200); }},
        {"depth swapped", [&] {
             other->transform()->localPosition({-150, 250, 0});
             other->depth(0);
         }},
        {"hidden", [&] { pic->gameObject()->SetActive(false); }},
        {"shown", [&] { pic->gameObject()->SetActive(true); }},
    };
    Frame();  // the first frame lays the widgets out
    for (const auto& [what, change] : changes) {
        UIDrawer::reuseUnchanged = true;
        Frame();  // drawn from scratch and kept
        change();
        const uint64_t before = UIDrawer::putBack;
        const long skipped = display->framesSkipped();
        Image reused = Frame();
        // A frame in which nothing changed at all is not even walked.
        EXPECT_TRUE(UIDrawer::putBack > before || display->framesSkipped() > skipped)
            << what << ": what did not change is put back";
        display->Invalidate();
        UIDrawer::reuseUnchanged = false;
        Image drawn = Frame();
        EXPECT_TRUE(reused.pixels() == drawn.pixels()) << what;
    }
    UIDrawer::reuseUnchanged = true;
}

}  // namespace
}  // namespace Engine::testing
